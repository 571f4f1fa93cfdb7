/*
 * Builds and drives the GPRS page: the Create steps build the controls and FillControlTable
 * indexes them into controls_, Redraw_GPRS copies the device configuration into them, UnLoad_GPRS
 * copies them back, and Check_GPRS runs the registered GPRS checks. The activity box, the equality
 * box and each server's IP/DNS radios feed GPRS_EnableElements, GPRS_EqualElements and
 * RB_GPRS_ServerClick, which set enabled states and caption colours by ranges of controls_. While
 * the equality box is checked, SIM 2's servers 4..6 take SIM 1's servers 1..3, both in the
 * configuration and, through the text-change slots, in the edits. Three flags, set only through
 * TFlagScope, keep programmatic changes from re-entering these reactions.
 */
#include "PageGPRS.h"

#include "Filters.h"
#include "FocusHooks.h"
#include "Help.h"
#include "IpEdit.h"
#include "PageControls.h"
#include "PageMode.h"
#include "QtText.h"
#include "WholeText.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "GPRSChecks.h"
#include "ServerAddress.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Caption colours of the SIM and server groups: maroon while GPRS is on, grey while it is off. The
// last colour applied is kept on the group under the property name below, which both
// SetCaptionColour and GroupCaptionColour read.
const QColor kMaroon{128, 0, 0};
const QColor kGrey{128, 128, 128};
const char* const kCaptionColourProperty = "k2mxCaptionColour";

// Shown in a server's IP edit while that server uses the DNS form, so the disabled IP edit holds
// zeros instead of the text it had before.
const QString kZeroIp = QStringLiteral("000.000.000.000");

// Restores a flag when the scope ends.
class TFlagScope {
public:
    // Sets the flag for the scope's lifetime and then restores the value it had before, not false,
    // so nested scopes compose. Redraw_GPRS holds suppressClicks_ while calling
    // Redraw_GPRS_Server, whose own scope ends by restoring true, and only the outer scope returns
    // the flag to false.
    explicit TFlagScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~TFlagScope() { flag_ = saved_; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

// A colour is applied only when it differs from the stored one, so repeated enable passes do not
// re-set the style sheet. A group that was never coloured has no property, reads as an invalid
// QColor and therefore always takes its first colour. The selector names the group by objectName,
// so only this group's title is styled and the nested server boxes keep theirs.
void SetCaptionColour(QGroupBox* group, const QColor& colour) {
    if (group->property(kCaptionColourProperty).value<QColor>() == colour) return;
    group->setProperty(kCaptionColourProperty, colour);
    group->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: %2; }").arg(group->objectName(), colour.name()));
}

} // namespace

// A null group, or one that was never coloured, yields an invalid QColor.
QColor TPageGPRS::GroupCaptionColour(const QGroupBox* group) {
    return group ? group->property(kCaptionColourProperty).value<QColor>() : QColor();
}

TPageGPRS::TPageGPRS(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_GPRS"), QStringLiteral("GPRS"), 1200, 10, parent) {}

// FillControlTable must come last, because it reads the pointers that every Create step above has
// stored.
void TPageGPRS::Create_GPRS() {
    AttachHint(this, 1200);
    CreateActivity();
    CreateSim(1);
    CreateSim(2);
    CreateServers(1);
    CreateServers(2);
    CreateEquality();
    FillControlTable();
}

void TPageGPRS::CreateActivity() {
    L_GPRS_Active = CreatePageLabel(this, QStringLiteral("L_GPRS_Active"), QStringLiteral("Активность"), {8, 24});
    CB_GPRS_Active = new QCheckBox(QStringLiteral("GPRS"), this);
    CB_GPRS_Active->setObjectName(QStringLiteral("CB_GPRS_Active"));
    CB_GPRS_Active->move(12, 46);
    CB_GPRS_Active->resize(CB_GPRS_Active->sizeHint());
    AttachHint(L_GPRS_Active, 1201);
    AttachHint(CB_GPRS_Active, 1201);
    WatchFocus(CB_GPRS_Active);
    HighlightWithControl(CB_GPRS_Active, {L_GPRS_Active});
    LinkFocus(L_GPRS_Active, CB_GPRS_Active);
    // Only user changes reach the click handler; Redraw_GPRS checks the box under suppressClicks_.
    connect(CB_GPRS_Active, &QCheckBox::toggled, this, [this] {
        if (!suppressClicks_) CB_GPRS_ActiveClick();
    });
}

void TPageGPRS::CreateSim(int sim) {
    const int i = sim - 1;
    const QString n = QString::number(sim);
    QGroupBox* group = CreatePageGroup(this, QStringLiteral("GB_GPRS_SIM") + n,
                                       QStringLiteral("Параметры GPRS SIM-карты №%1:").arg(sim),
                                       QRect(sim == 1 ? 96 : 452, 2, 318, 112));
    GB_GPRS_SIM[i] = group;
    AttachHint(group, 1210);
    // Holds references to the member pointers, so assigning row.label and row.edit in the loop
    // fills the members of SIM `sim` directly.
    struct TRow {
        QLabel*& label;
        QLineEdit*& edit;
        QString name, caption;
        TEditFilter filter;
        int hint;
    };
    const TRow rows[] = {
        {L_GPRS_APN[i], E_GPRS_APN[i], QStringLiteral("APN"), QStringLiteral("APN-сервер"), TEditFilter::EditDottedWord,
         1211},
        {L_GPRS_Login[i], E_GPRS_Login[i], QStringLiteral("Login"), QStringLiteral("Логин "), TEditFilter::EditWord,
         1212},
        {L_GPRS_Password[i], E_GPRS_Password[i], QStringLiteral("Password"), QStringLiteral("Пароль "),
         TEditFilter::EditWord, 1213},
    };
    // Rows sit 29 pixels apart, with edits at 22, 51 and 80, and each label sits 4 pixels lower so
    // its text lines up with the edit's text.
    int y = 22;
    for (const TRow& row : rows) {
        row.label = CreatePageLabel(group, QStringLiteral("L_GPRS_") + row.name + n, row.caption, {8, y + 4});
        row.edit = CreatePageEdit(group, QStringLiteral("E_GPRS_") + row.name + n, 20, QRect(100, y, 206, 26));
        // What the file format cannot carry in these values is refused as it is typed or pasted.
        SetEditFilter(row.edit, row.filter);
        AttachHint(row.label, row.hint);
        AttachHint(row.edit, row.hint);
        LinkFocus(row.label, row.edit);
        WatchFocus(row.edit);
        y += 29;
    }
}

void TPageGPRS::CreateServers(int sim) {
    QGroupBox* servers = CreatePageGroup(this, QStringLiteral("GB_GPRS_Servers%1").arg(sim),
                                         QStringLiteral("Серверы приема сообщений SIM-карты №%1").arg(sim),
                                         QRect(sim == 1 ? 8 : 414, 120, 356, 302));
    GB_GPRS_Servers[size_t(sim - 1)] = servers;
    AttachHint(servers, 1220);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int entry = 1; entry <= 3; ++entry) {
        // Servers are numbered 1..6 across both SIM cards: SIM 2 entry 1 is server 4, which is
        // index 3 in the six-element arrays.
        const int server = (sim - 1) * 3 + entry;
        const size_t i = size_t(server - 1);
        const QString n = QString::number(server);
        // Boxes are 93 pixels apart, at 20, 113 and 206 inside the SIM's server group.
        QGroupBox* box = CreatePageGroup(servers, QStringLiteral("GB_GPRS_Server") + n,
                                         QStringLiteral("№%1:").arg(entry), QRect(6, 20 + (entry - 1) * 93, 344, 88));
        GB_GPRS_Server[i] = box;
        AttachHint(box, 1221);

        // The IP and DNS radios share the box as their parent, so Qt's auto-exclusivity makes them
        // a single choice per server.
        RB_GPRS_IP_Server[i] = new QRadioButton(QStringLiteral("IP"), box);
        RB_GPRS_IP_Server[i]->setObjectName(QStringLiteral("RB_GPRS_IP_Server") + n);
        RB_GPRS_IP_Server[i]->setGeometry(8, 22, 48, 24);
        RB_GPRS_DNS_Server[i] = new QRadioButton(QStringLiteral("DNS"), box);
        RB_GPRS_DNS_Server[i]->setObjectName(QStringLiteral("RB_GPRS_DNS_Server") + n);
        RB_GPRS_DNS_Server[i]->setGeometry(8, 56, 52, 24);
        E_GPRS_IP_Server[i] = new TIpEdit(box);
        E_GPRS_IP_Server[i]->setObjectName(QStringLiteral("E_GPRS_IP_Server") + n);
        E_GPRS_IP_Server[i]->setGeometry(60, 20, 136, 26);
        E_GPRS_IP_Server[i]->setFont(fixed);
        E_GPRS_DNS_Server[i] =
            CreatePageEdit(box, QStringLiteral("E_GPRS_DNS_Server") + n, 255, QRect(60, 54, 272, 26));
        SetEditFilter(E_GPRS_DNS_Server[i], TEditFilter::EditDottedWord);
        L_GPRS_Port[i] = CreatePageLabel(box, QStringLiteral("L_GPRS_Port") + n, QStringLiteral("порт:"), {204, 24});
        E_GPRS_Port[i] = CreatePageEdit(box, QStringLiteral("E_GPRS_Port") + n, 5, QRect(246, 20, 86, 26));
        SetEditFilter(E_GPRS_Port[i], TEditFilter::EditDigital);

        for (QWidget* w : {static_cast<QWidget*>(RB_GPRS_IP_Server[i]), static_cast<QWidget*>(E_GPRS_IP_Server[i])})
            AttachHint(w, 1222);
        for (QWidget* w : {static_cast<QWidget*>(RB_GPRS_DNS_Server[i]), static_cast<QWidget*>(E_GPRS_DNS_Server[i])})
            AttachHint(w, 1223);
        AttachHint(L_GPRS_Port[i], 1224);
        AttachHint(E_GPRS_Port[i], 1224);
        LinkFocus(L_GPRS_Port[i], E_GPRS_Port[i]);
        for (QWidget* w : {static_cast<QWidget*>(RB_GPRS_IP_Server[i]), static_cast<QWidget*>(RB_GPRS_DNS_Server[i]),
                           static_cast<QWidget*>(E_GPRS_IP_Server[i]), static_cast<QWidget*>(E_GPRS_DNS_Server[i]),
                           static_cast<QWidget*>(E_GPRS_Port[i])})
            WatchFocus(w);

        // Reacts only to the radio that becomes checked. Switching form also emits toggled(false)
        // from the other radio, which would otherwise run the handler twice.
        for (QRadioButton* rb : {RB_GPRS_IP_Server[i], RB_GPRS_DNS_Server[i]})
            connect(rb, &QRadioButton::toggled, this, [this, server](bool checked) {
                if (checked && !suppressClicks_) RB_GPRS_ServerClick(server);
            });
        connect(E_GPRS_IP_Server[i], &QLineEdit::textChanged, this, &TPageGPRS::Event_GPRS_ServerChange);
        connect(E_GPRS_DNS_Server[i], &QLineEdit::textChanged, this, &TPageGPRS::Event_GPRS_ServerChange);
        // Connected after the change filter, so the cleaned text is what is mirrored.
        connect(E_GPRS_Port[i], &QLineEdit::textChanged, this, &TPageGPRS::Event_GPRS_PortChange);
    }
}

void TPageGPRS::CreateEquality() {
    L_GPRS_Equal1 = CreatePageLabel(this, QStringLiteral("L_GPRS_Equal1"), QStringLiteral(" ="), {374, 238});
    CB_GPRS_Equal = new QCheckBox(QStringLiteral("="), this);
    CB_GPRS_Equal->setObjectName(QStringLiteral("CB_GPRS_Equal"));
    CB_GPRS_Equal->move(372, 260);
    CB_GPRS_Equal->resize(CB_GPRS_Equal->sizeHint());
    L_GPRS_Equal2 = CreatePageLabel(this, QStringLiteral("L_GPRS_Equal2"), QStringLiteral(" ="), {374, 290});
    for (QWidget* w : {static_cast<QWidget*>(L_GPRS_Equal1), static_cast<QWidget*>(CB_GPRS_Equal),
                       static_cast<QWidget*>(L_GPRS_Equal2)})
        AttachHint(w, 1225);
    WatchFocus(CB_GPRS_Equal);
    HighlightWithControl(CB_GPRS_Equal, {L_GPRS_Equal1, L_GPRS_Equal2});
    LinkFocus(L_GPRS_Equal1, CB_GPRS_Equal);
    LinkFocus(L_GPRS_Equal2, CB_GPRS_Equal);
    connect(CB_GPRS_Equal, &QCheckBox::toggled, this, [this] {
        if (!suppressClicks_) CB_GPRS_EqualClick();
    });
}

// Fills controls_ from index 1, leaving index 0 empty. The enabling code addresses controls by
// these numbers (1-55, 34-52), so reordering or adding a widget shifts them. Server edits and
// radios appear twice: once in their SIM's block and again in the per-kind lists from 56. The
// assert checks that exactly 85 entries were written.
void TPageGPRS::FillControlTable() {
    size_t at = 1;
    auto add = [&](QWidget* w) { controls_[at++] = w; };
    for (size_t i = 0; i < 2; ++i)
        for (QWidget* w : {static_cast<QWidget*>(GB_GPRS_SIM[i]), static_cast<QWidget*>(L_GPRS_APN[i]),
                           static_cast<QWidget*>(L_GPRS_Login[i]), static_cast<QWidget*>(L_GPRS_Password[i]),
                           static_cast<QWidget*>(E_GPRS_APN[i]), static_cast<QWidget*>(E_GPRS_Login[i]),
                           static_cast<QWidget*>(E_GPRS_Password[i])})
            add(w);
    for (size_t sim = 0; sim < 2; ++sim) {
        add(GB_GPRS_Servers[sim]);
        // Each SIM block holds the group, three IP radios, three DNS radios, then the port labels,
        // ports, IP edits and DNS edits, 19 widgets in all. SIM 1 fills 15-33 and SIM 2 fills
        // 34-52.
        for (const auto* column : {&RB_GPRS_IP_Server, &RB_GPRS_DNS_Server})
            for (size_t e = 0; e < 3; ++e) add((*column)[sim * 3 + e]);
        for (size_t e = 0; e < 3; ++e) add(L_GPRS_Port[sim * 3 + e]);
        for (size_t e = 0; e < 3; ++e) add(E_GPRS_Port[sim * 3 + e]);
        for (size_t e = 0; e < 3; ++e) add(E_GPRS_IP_Server[sim * 3 + e]);
        for (size_t e = 0; e < 3; ++e) add(E_GPRS_DNS_Server[sim * 3 + e]);
    }
    add(CB_GPRS_Equal);
    add(L_GPRS_Equal1);
    add(L_GPRS_Equal2);
    for (QLineEdit* e : E_GPRS_IP_Server) add(e);
    for (const auto* column : {&E_GPRS_DNS_Server, &E_GPRS_Port})
        for (QLineEdit* e : *column) add(e);
    for (const auto* column : {&RB_GPRS_IP_Server, &RB_GPRS_DNS_Server})
        for (QRadioButton* rb : *column) add(rb);
    Q_ASSERT(at == controls_.size());
}

void TPageGPRS::Redraw_GPRS() {
    const T_Command_DEVICE& d = Device();
    {
        // Keeps the checkbox and radio changes below from running the click handlers while the
        // configuration is being shown.
        TFlagScope suppress(suppressClicks_);
        CB_GPRS_Active->setChecked(d.GetSendMode());
        for (int sim = 1; sim <= 2; ++sim) {
            const size_t i = size_t(sim - 1);
            SetWholeText(E_GPRS_APN[i], FromCp1251(ApnForDisplay(d.GetApn(sim))));
            SetWholeText(E_GPRS_Login[i], FromCp1251(d.GetGprsLogin(sim)));
            SetWholeText(E_GPRS_Password[i], FromCp1251(d.GetGprsPassword(sim)));
        }
        Redraw_GPRS_Server(1);
        Redraw_GPRS_Server(2);
        // True only if all three pairs match in both address text and port. For example, servers 1
        // and 4 may be equal, but if port 2 differs from port 5 the box stays unchecked.
        bool equal = true;
        for (int entry = 1; entry <= 3; ++entry)
            equal = equal && d.GetServerAddress(1, entry) == d.GetServerAddress(2, entry) &&
                    d.GetServerPort(1, entry) == d.GetServerPort(2, entry);
        CB_GPRS_Equal->setChecked(equal);
    }
    // The suppressed toggles did not run the click handlers, so the enabled states are set here
    // from the boxes just checked.
    GPRS_EnableElements();
    // The equality box is checked only when the stored servers already pair up, so the copy is left out:
    // a redraw shows the configuration and never changes it.
    TFlagScope redrawing(redrawing_);
    GPRS_EqualElements();
}

void TPageGPRS::Redraw_GPRS_Server(int sim) {
    // Has its own scope because GPRS_EqualElements also calls it outside Redraw_GPRS; checking a
    // radio would otherwise run RB_GPRS_ServerClick.
    TFlagScope suppress(suppressClicks_);
    const T_Command_DEVICE& d = Device();
    for (int entry = 1; entry <= 3; ++entry) {
        // Maps SIM and entry to the array index; for example, SIM 2 entry 3 is index 5.
        const size_t i = size_t((sim - 1) * 3 + entry - 1);
        const std::string address = d.GetServerAddress(sim, entry);
        if (ServerAddressIsIp(address)) {
            RB_GPRS_IP_Server[i]->setChecked(true);
            E_GPRS_IP_Server[i]->setText(FromCp1251(ServerIpForDisplay(address)));
            E_GPRS_DNS_Server[i]->clear();
        } else {
            RB_GPRS_DNS_Server[i]->setChecked(true);
            E_GPRS_IP_Server[i]->setText(kZeroIp);
            SetWholeText(E_GPRS_DNS_Server[i], FromCp1251(ServerDnsForDisplay(address)));
        }
        SetWholeText(E_GPRS_Port[i], QString::number(d.GetServerPort(sim, entry)));
    }
}

void TPageGPRS::UnLoad_GPRS() {
    T_Command_DEVICE& d = Device();
    d.SetSendMode(CB_GPRS_Active->isChecked());
    for (int sim = 1; sim <= 2; ++sim) {
        const size_t i = size_t(sim - 1);
        d.SetApn(sim, ApnForStore(ToCp1251(E_GPRS_APN[i]->text())));
        d.SetGprsLogin(sim, ToCp1251(E_GPRS_Login[i]->text()));
        d.SetGprsPassword(sim, ToCp1251(E_GPRS_Password[i]->text()));
    }
    Unload_GPRS_Server(1);
    Unload_GPRS_Server(2);
}

void TPageGPRS::Unload_GPRS_Server(int sim) {
    T_Command_DEVICE& d = Device();
    for (int entry = 1; entry <= 3; ++entry) {
        const size_t i = size_t((sim - 1) * 3 + entry - 1);
        // Only the edit of the checked form is stored; the text of the other edit is dropped.
        if (RB_GPRS_IP_Server[i]->isChecked())
            d.SetServerAddress(sim, entry, ServerIpForStore(ToCp1251(E_GPRS_IP_Server[i]->Address())));
        else
            d.SetServerAddress(sim, entry, ServerDnsForStore(ToCp1251(E_GPRS_DNS_Server[i]->text())));
        // An empty port edit stores 0.
        d.SetServerPort(sim, entry, EditNumber(E_GPRS_Port[i]));
    }
}

bool TPageGPRS::Check_GPRS(bool) {
    // Its own loop over the registered rules: after the set-default answer without equality the box is
    // unchecked after the redraw, which the shared loop's redraw would undo.
    for (const TCheckStep& step : PageCheckList(TPageId::GPRS)) {
        const std::optional<TCheckFailure> failure = step(Device());
        if (!failure) continue;
        // The failure's index is read as the server number (1..6), as FailureControl also does.
        const int server = failure->index;
        switch (AskAboutFailure(*failure)) {
        case TCheckAnswer::SetDefault: {
            // Read before Redraw_GPRS, which re-derives the box from the stored servers and may
            // check it when the defaults make both SIM cards equal.
            const bool equal = Equal();
            SetServerPortDefault(Device(), server, equal);
            Redraw_GPRS();
            // Runs outside suppressClicks_, so unchecking the box runs CB_GPRS_EqualClick and
            // re-enables the SIM 2 servers. If the box is already unchecked, no signal is emitted.
            if (!equal) CB_GPRS_Equal->setChecked(false);
            // Moves on to the next registered step, which sees the stored default.
            continue;
        }
        case TCheckAnswer::Fix:
            Frame().GotoItem(this, FailureControl(*failure));
            return false;
        case TCheckAnswer::Stop:
            return false;
        }
    }
    return true;
}

QWidget* TPageGPRS::FailureControl(const TCheckFailure& failure) const {
    // failure.index is the 1-based server number, so server 4 reads index 3.
    const size_t i = size_t(failure.index - 1);
    if (failure.field == kGprsPort) return E_GPRS_Port[i];
    // The edit of the address form in use: the IP edit is disabled while DNS is chosen.
    return RB_GPRS_DNS_Server[i]->isChecked() ? static_cast<QWidget*>(E_GPRS_DNS_Server[i]) : E_GPRS_IP_Server[i];
}

bool TPageGPRS::Gprs() const { return CB_GPRS_Active->isChecked(); }

bool TPageGPRS::Equal() const { return CB_GPRS_Equal->isChecked(); }

void TPageGPRS::EnableServerEdits(int server, bool gprs, bool equal) {
    const size_t i = size_t(server - 1);
    // Servers 1..3 always own their edits; servers 4..6 own theirs only while the equality box is
    // clear. For example, server 5 with equality checked gets both edits disabled, whatever its
    // radio shows.
    const bool own = server <= 3 || !equal;
    E_GPRS_IP_Server[i]->setEnabled(gprs && own && RB_GPRS_IP_Server[i]->isChecked());
    E_GPRS_DNS_Server[i]->setEnabled(gprs && own && RB_GPRS_DNS_Server[i]->isChecked());
}

void TPageGPRS::GPRS_EnableElements() {
    const bool gprs = Gprs();
    const bool equal = Equal();
    ApplyModeArmingLock(gprs);
    for (QGroupBox* group : {GB_GPRS_SIM[0], GB_GPRS_SIM[1], GB_GPRS_Servers[0], GB_GPRS_Servers[1]})
        SetCaptionColour(group, gprs ? kMaroon : kGrey);
    // Enables or disables every numbered control up to the equality labels, which turns on both
    // address edits of each server. The loop below then narrows them to the chosen form, so it
    // must come after this one.
    for (size_t n = 1; n <= 55; ++n) controls_[n]->setEnabled(gprs);
    for (int server = 1; server <= kGprsServers; ++server) EnableServerEdits(server, gprs, equal);
}

void TPageGPRS::GPRS_EqualElements() {
    const bool gprs = Gprs();
    const bool equal = Equal();
    if (gprs) {
        // While equality is on, SIM 2's server group and its widgets (34-52) are locked. With GPRS
        // off, GPRS_EnableElements has already disabled them, so they are left alone here.
        for (size_t n = 34; n <= 52; ++n) controls_[n]->setEnabled(!equal);
        SetCaptionColour(GB_GPRS_Servers[1], equal ? kGrey : kMaroon);
    }
    // Re-narrows servers 4..6, whose edits the range above may just have enabled.
    for (int server = 4; server <= kGprsServers; ++server) EnableServerEdits(server, gprs, equal);
    if (equal && !redrawing_) {
        // SIM 1's edits are stored first, so the copy takes what is typed now rather than the last
        // unloaded values; SIM 2's controls are then redrawn from the copy. Unchecking the box
        // later leaves the copied SIM 2 values in place.
        Unload_GPRS_Server(1);
        T_Command_DEVICE& d = Device();
        for (int entry = 1; entry <= 3; ++entry) {
            d.SetServerAddress(2, entry, d.GetServerAddress(1, entry));
            d.SetServerPort(2, entry, d.GetServerPort(1, entry));
        }
        Redraw_GPRS_Server(2);
    }
}

void TPageGPRS::CB_GPRS_ActiveClick() {
    GPRS_EnableElements();
    // The order is required: GPRS_EnableElements enables 1-55 wholesale, then GPRS_EqualElements
    // locks SIM 2 again if equality is on. Turning GPRS on with equality checked also copies SIM 1
    // to SIM 2.
    GPRS_EqualElements();
}

void TPageGPRS::CB_GPRS_EqualClick() { GPRS_EqualElements(); }

void TPageGPRS::RB_GPRS_ServerClick(int server) {
    const size_t i = size_t(server - 1);
    const bool equal = Equal();
    // Under equality, servers 4..6 keep their edits disabled.
    if (!(equal && server >= 4)) {
        E_GPRS_IP_Server[i]->setEnabled(RB_GPRS_IP_Server[i]->isChecked());
        E_GPRS_DNS_Server[i]->setEnabled(RB_GPRS_DNS_Server[i]->isChecked());
    }
    // A SIM 1 server passes its form to its SIM 2 counterpart; for example, switching server 2 to
    // DNS checks server 5's DNS radio. That toggle re-enters this slot with server 5, which does
    // nothing under equality.
    if (equal && server <= 3) {
        QRadioButton* mirror = RB_GPRS_IP_Server[i]->isChecked() ? RB_GPRS_IP_Server[i + 3] : RB_GPRS_DNS_Server[i + 3];
        mirror->setChecked(true);
    }
}

void TPageGPRS::Event_GPRS_ServerChange() {
    // mirroring_ stops recursion: each write below emits textChanged on a SIM 2 edit, which calls
    // this slot again.
    if (!Equal() || mirroring_) return;
    TFlagScope mirroring(mirroring_);
    // All three pairs are compared, not just the edit that changed, and only the differing ones
    // are written.
    for (size_t i = 0; i < 3; ++i) {
        if (E_GPRS_IP_Server[i + 3]->displayText() != E_GPRS_IP_Server[i]->displayText())
            E_GPRS_IP_Server[i + 3]->setText(E_GPRS_IP_Server[i]->text()); // blanks stay blank
        if (E_GPRS_DNS_Server[i + 3]->text() != E_GPRS_DNS_Server[i]->text())
            SetWholeText(E_GPRS_DNS_Server[i + 3], E_GPRS_DNS_Server[i]->text());
    }
}

void TPageGPRS::Event_GPRS_PortChange() {
    // Uses the same guard as the address slot. Ports are copied as text, so an empty SIM 1 port
    // also empties the SIM 2 port.
    if (!Equal() || mirroring_) return;
    TFlagScope mirroring(mirroring_);
    for (size_t i = 0; i < 3; ++i)
        if (E_GPRS_Port[i + 3]->text() != E_GPRS_Port[i]->text())
            SetWholeText(E_GPRS_Port[i + 3], E_GPRS_Port[i]->text());
}

void TPageGPRS::ApplyModeArmingLock(bool gprs) {
    // Does nothing when the frame has no Mode page.
    if (auto* mode = Frame().PageOf<TPageMode>()) mode->Mode_LockNoIP_GPRS_Enable(gprs);
}
