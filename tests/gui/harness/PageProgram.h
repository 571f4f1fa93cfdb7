#pragma once
// The program started on a config.ini made from the defaults, a file key and a test's changes, with one
// parameter page shown; fields are edited as a user does.
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "Form2.h"
#include "GuiHarness.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class Page> struct TPageProgram {
    TTempWorkspace ws;
    std::unique_ptr<TForm2> w;
    Page* page = nullptr;

    TPageProgram(const QString& pageName, const std::function<void(T_Command_DEVICE&)>& setUp) {
        T_Command_DEVICE d;
        d.LoadDefaults();
        d.SetFileKey1("key"); // without a file key the Common page's check fails
        if (setUp) setUp(d);
        ws.Write(QStringLiteral("config.ini"), QByteArray::fromStdString(ConfigFileBytes(d)));
        w = StartProgram({});
        page = w->findChild<Page*>(pageName);
        w->PagesParam->setCurrentWidget(page);
        w->activateWindow();
    }
    bool Ready() { return page && QTest::qWaitForWindowActive(w.get()); }
    T_Command_DEVICE& D() { return w->Device(); }

    // Replaces the text of `edit` by `text`, typed key by key after selecting everything.
    static void Retype(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            TypeText(edit, text);
    }

    // The configuration as the writer produces it, line by line without the trailing blanks.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        const std::string bytes = ConfigFileBytes(D());
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) end = bytes.size();
            std::string line = bytes.substr(start, end - start);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            start = end + 2;
        }
        return lines;
    }
    // The written line that starts with `prefix` (as typed in UTF-8), converted back to UTF-8; empty if none.
    QString Line(const QString& prefix) {
        const std::string wanted = Cp1251FromUtf8(prefix.toStdString());
        for (const std::string& line : Lines())
            if (line.rfind(wanted, 0) == 0) return QString::fromStdString(Utf8FromCp1251(line));
        return QString();
    }
};
