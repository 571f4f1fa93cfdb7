#pragma once
// The pages of the main window's page control, in tab order.
#include "Page.h"

#include <QList>

// Tab order: Common, Mode, Indic, Parts, Shleifs, Rele, Keys, SMS, SMSK, GSM, PK4, GPRS, LAN. The pages are
// constructed, not yet created: the window calls each Create() in its own order.
QList<TPage*> CreatePages(IFrame& frame, QWidget* parent);
