/*
 * Constructs the main window's thirteen pages in tab order, each given the same frame and parent.
 * Only the constructors run here, and TPageParts' constructor already hides its page.
 */
#include "Pages.h"

#include "PageCommon.h"
#include "PageGPRS.h"
#include "PageGSM.h"
#include "PageIndic.h"
#include "PageKeys.h"
#include "PageLAN.h"
#include "PageMode.h"
#include "PagePK4.h"
#include "PageParts.h"
#include "PageRele.h"
#include "PageSMS.h"
#include "PageSMSK.h"
#include "PageShleifs.h"

QList<TPage*> CreatePages(IFrame& frame, QWidget* parent) {
    return {new TPageCommon(frame, parent), new TPageMode(frame, parent),    new TPageIndic(frame, parent),
            new TPageParts(frame, parent),  new TPageShleifs(frame, parent), new TPageRele(frame, parent),
            new TPageKeys(frame, parent),   new TPageSMS(frame, parent),     new TPageSMSK(frame, parent),
            new TPageGSM(frame, parent),    new TPagePK4(frame, parent),     new TPageGPRS(frame, parent),
            new TPageLAN(frame, parent)};
}
