#pragma once
// The program started on a config.ini made from the defaults (with a file key) and a test's changes, with
// one parameter page shown and the window active.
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

    TPageProgram(const QString& pageName, const std::function<void(T_Command_DEVICE&)>& setUp,
                 TPageBuilding building = TPageBuilding::All) {
        T_Command_DEVICE d;
        d.LoadDefaults();
        d.SetFileKey1("key");
        d.SetFileKey2("key");
        if (setUp) setUp(d);
        ws.Write(QStringLiteral("config.ini"), QByteArray::fromStdString(ConfigFileBytes(d)));
        w = StartProgram({}, building);
        page = w->findChild<Page*>(pageName);
        w->PagesParam->setCurrentWidget(page);
        w->activateWindow();
    }
    // Answers the next error dialog with the button `answer` (an objectName), or by its close box ("close").
    static void Answer(TModalScript& script, const QString& answer) {
        if (answer == QStringLiteral("close"))
            script.Close();
        else
            script.Click(answer);
    }
    bool Ready() { return page && QTest::qWaitForWindowActive(w.get()); }
    T_Command_DEVICE& D() { return w->Device(); }

    // The lines the writer produces for the edited configuration whose code starts with one of `codes`,
    // without the blanks that fill them to the comment column.
    std::vector<std::string> Lines(std::initializer_list<const char*> codes) {
        std::vector<std::string> all, picked;
        WriteConfigText(D(), all);
        for (const std::string& line : all)
            for (const char* code : codes)
                if (line.rfind(code, 0) == 0) picked.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        return picked;
    }

    // The written line that starts with `prefix`, in UTF-8; empty when there is none.
    QString Line(const QString& prefix) {
        const std::string wanted = Cp1251FromUtf8(prefix.toStdString());
        const std::vector<std::string> lines = Lines({wanted.c_str()});
        return lines.empty() ? QString() : QString::fromStdString(Utf8FromCp1251(lines.front()));
    }

    // What Check_All gave after every page was unloaded, and the error dialogs it showed.
    struct TCheckRun {
        bool result = false;
        bool answeredAll = false; // every answer was used
        QList<TDialogSeen> seen;
    };
    // Unloads every page and runs Check_All, answering each error dialog in turn with the button named in
    // `answers` ("close": the close box). Waits until every answer is used.
    TCheckRun CheckAnswering(const QStringList& answers) {
        TModalScript script;
        for (const QString& answer : answers)
            if (answer == QStringLiteral("close"))
                script.Close();
            else
                script.Click(answer);
        w->UnLoad_All();
        TCheckRun run;
        run.result = w->Check_All(false);
        run.answeredAll = QTest::qWaitFor([&] { return script.Finished(); });
        run.seen = script.Seen();
        return run;
    }

    // Replaces the text of `edit` by `text`, typed key by key after selecting everything.
    static void Retype(QLineEdit* edit, const QString& text) { RetypeField(edit, text); }
};
