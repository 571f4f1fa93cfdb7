#pragma once
// The "GPRS" page: GPRS on or off; for each SIM card the access point, login and password and three station
// servers (address in IP or DNS form, UDP port); a box that makes the SIM 2 servers mirror the SIM 1 servers.
#include "Page.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TIpEdit;

class TPageGPRS : public TPage {
    Q_OBJECT
public:
    explicit TPageGPRS(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_GPRS(); }
    void Redraw() override { Redraw_GPRS(); }
    void UnLoad() override { UnLoad_GPRS(); }
    bool Check(bool flag) override { return Check_GPRS(flag); }

    void Create_GPRS();
    // Activity, APN/login/password of both SIM cards, their servers, the equality box (servers of both SIM
    // cards equal in address text and port), then the enabling rules and the mirroring. Click reactions are
    // suppressed meanwhile.
    void Redraw_GPRS();
    void UnLoad_GPRS();
    // Nothing while GPRS is off; otherwise the six addresses, then the six ports. Set default for a port stores
    // the default (for both SIM cards while the equality box is checked), redraws and, without equality,
    // unchecks the box; "Исправить" focuses the edit of the failing field; closing stops.
    bool Check_GPRS(bool flag);

    // Servers 1..3 of SIM card `sim` (1..2): configuration -> controls, controls -> configuration.
    void Redraw_GPRS_Server(int sim);
    void Unload_GPRS_Server(int sim);
    // Enabled states and caption colours from the activity box, the equality box and the address forms.
    void GPRS_EnableElements();
    // The SIM 2 servers follow the equality box; while it is checked they receive the SIM 1 servers (except
    // during Redraw_GPRS, whose equality box is checked only when they are equal already).
    void GPRS_EqualElements();

    // The caption colour a group was last given: maroon while GPRS is on, grey while off.
    static QColor GroupCaptionColour(const QGroupBox* group);

    QLabel* L_GPRS_Active = nullptr;
    QCheckBox* CB_GPRS_Active = nullptr;
    std::array<QGroupBox*, 2> GB_GPRS_SIM{};
    std::array<QLabel*, 2> L_GPRS_APN{}, L_GPRS_Login{}, L_GPRS_Password{};
    std::array<QLineEdit*, 2> E_GPRS_APN{}, E_GPRS_Login{}, E_GPRS_Password{};
    std::array<QGroupBox*, 2> GB_GPRS_Servers{};
    // Index n - 1 for server n (1..6).
    std::array<QGroupBox*, 6> GB_GPRS_Server{};
    std::array<QRadioButton*, 6> RB_GPRS_IP_Server{}, RB_GPRS_DNS_Server{};
    std::array<TIpEdit*, 6> E_GPRS_IP_Server{};
    std::array<QLineEdit*, 6> E_GPRS_DNS_Server{}, E_GPRS_Port{};
    std::array<QLabel*, 6> L_GPRS_Port{};
    QCheckBox* CB_GPRS_Equal = nullptr;
    QLabel* L_GPRS_Equal1 = nullptr;
    QLabel* L_GPRS_Equal2 = nullptr;

public slots:
    void CB_GPRS_ActiveClick();
    void CB_GPRS_EqualClick();
    // Server n (1..6): its address form was chosen.
    void RB_GPRS_ServerClick(int server);
    void Event_GPRS_ServerChange();
    void Event_GPRS_PortChange();

private:
    void CreateActivity();
    void CreateSim(int sim);
    void CreateServers(int sim);
    void CreateEquality();
    void FillControlTable();
    bool Gprs() const;
    bool Equal() const;
    void EnableServerEdits(int server, bool gprs, bool equal);
    // Whether GPRS is in use also enables the Mode page's arming-lock box.
    void ApplyModeArmingLock(bool gprs);
    QWidget* FailureControl(const TCheckFailure& failure) const;

    // The control table, 1-based: SIM groups with their APN/login/password rows (1-14), the server groups of
    // SIM 1 and SIM 2 with their radios, port labels, port, IP and DNS edits (15-52), the equality box and
    // its labels (53-55), then per server 1..6 the IP edits (56-61), DNS edits (62-67), port edits (68-73),
    // IP radios (74-79) and DNS radios (80-85).
    std::array<QWidget*, 86> controls_{};
    bool suppressClicks_ = false;
    bool mirroring_ = false;
    bool redrawing_ = false;
};
