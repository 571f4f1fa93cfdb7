// The batch rule runner: every registered page's rules in the order of the window's check sequence, each
// failure naming its page and instance, one per failing instance; the set-default answer; the unload rules.
#include "CheckRunner.h"
#include "CliCommands.h"
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "ReleChecks.h"
#include "ZoneChecks.h"

#include <gtest/gtest.h>

namespace {

T_Command_DEVICE Defaults() {
    T_Command_DEVICE d;
    d.LoadDefaults();
    d.SetFileKey1("key"); // without a file key the Common page's rule fails
    return d;
}

TEST(CheckRunner, PagesInTheOrderOfTheCheckSequence) {
    const char* order[] = {"Tab_Mode", "Tab_Indic", "Tab_Shleifs", "Tab_Rele", "Tab_Keys", "Tab_SMS",
                           "Tab_SMSK", "Tab_GSM",   "Tab_PK4",     "Tab_GPRS", "Tab_Common"};
    ASSERT_EQ(PageRulesTable().size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(PageInfo(PageRulesTable()[i].page).objectName, order[i]);
        EXPECT_EQ(CheckedPages()[i].id, PageRulesTable()[i].page);
    }
    EXPECT_EQ(PageCaption(TPageId::SMSK), Cp1251FromUtf8("SMS-К"));
    EXPECT_TRUE(CheckAllPages(Defaults()).empty());
}

// A configuration breaking the delay of zone 3, the control-zone rule at zone 2 and the time of relay 4:
// every failure, in page order and instance order, with its page, instance and line.
TEST(CheckRunner, EveryFailureNamesItsPageAndInstance) {
    T_Command_DEVICE d = Defaults();
    d.SetZoneType(2, kControlZoneType);
    d.SetZoneType(3, 1);
    d.SetZoneDelay(3, 181);
    d.SetZoneType(4, kControlZoneType);
    d.SetReleType(4, 3);
    d.SetReleTime(4, 1000);
    const std::vector<TCheckFailure> failures = CheckAllPages(d);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].page, TPageId::Shleifs);
    EXPECT_EQ(failures[0].index, 2);
    EXPECT_EQ(failures[0].field, kZoneColType);
    EXPECT_EQ(failures[1].index, 3);
    EXPECT_EQ(failures[1].field, kZoneColDelay);
    EXPECT_EQ(failures[2].page, TPageId::Rele);
    EXPECT_EQ(failures[2].index, 4);
    EXPECT_EQ(CheckLine(failures[1]),
              "Шлейфы\tшлейф 3\tНедопустимая величина времени задержки сработки по шлейфу.\tЗадержка сработки по "
              "шлейфу может быть задана в диапазоне 1..180 секунд\n");
    EXPECT_EQ(CheckLine(failures[2]), "Реле\tреле 4\tНедопустимая величина времени работы реле.\tВремя работы может "
                                      "быть задано в диапазоне 1..999 секунд\n");
    // The page's own check runs the same steps, one per zone.
    EXPECT_EQ(PageCheckList(TPageId::Shleifs).size(), 4u);
}

// The set-default answer restores exactly the value the failure names, to its descriptor default.
TEST(CheckRunner, SetDefaultRestoresTheFailingValue) {
    T_Command_DEVICE d = Defaults();
    d.SetZoneType(3, 16);
    d.SetZoneDelay(3, 0);
    d.SetReleType(2, 5);
    d.SetReleTime(2, 0);
    const std::vector<TCheckFailure> failures = CheckAllPages(d);
    ASSERT_EQ(failures.size(), 2u);
    T_Command_DEVICE fixed = d;
    for (const TCheckFailure& failure : failures)
        EXPECT_TRUE(SetFailureDefault(fixed, failure));
    EXPECT_EQ(fixed.GetZoneDelay(3), 90);
    EXPECT_EQ(fixed.GetReleTime(2), 90);
    fixed.SetZoneDelay(3, 0);
    fixed.SetReleTime(2, 0);
    EXPECT_EQ(fixed, d); // nothing else changed
    TCheckFailure control = failures[0];
    control.value = {};
    EXPECT_FALSE(SetFailureDefault(fixed, control));
}

// The unload rules the checks rely on: a delay type or timed relay without a value gets the default, other
// types lose theirs.
TEST(CheckRunner, UnloadRules) {
    T_Command_DEVICE d = Defaults();
    d.SetZoneType(1, 1);
    d.SetZoneDelay(1, 0);
    d.SetZoneType(2, 7);
    d.SetZoneDelay(2, 45);
    d.SetReleType(1, 3);
    d.SetReleTime(1, 0);
    d.SetReleType(2, 10);
    d.SetReleTime(2, 45);
    UnloadAllPages(d);
    EXPECT_EQ(d.GetZoneDelay(1), 90);
    EXPECT_EQ(d.GetZoneDelay(2), 0);
    EXPECT_EQ(d.GetReleTime(1), 90);
    EXPECT_EQ(d.GetReleTime(2), 0);
    EXPECT_TRUE(CheckAllPages(d).empty());
}

TEST(CheckRunner, InstanceNames) {
    TCheckFailure f;
    f.page = TPageId::Keys;
    f.index = 17;
    EXPECT_EQ(Utf8FromCp1251(FailureInstanceText(f)), "пользователь 17");
    f.page = TPageId::GPRS;
    EXPECT_EQ(FailureInstanceText(f), "17");
    f.instance = Cp1251FromUtf8("сервер 4");
    EXPECT_EQ(Utf8FromCp1251(FailureInstanceText(f)), "сервер 4");
    f = {};
    EXPECT_EQ(FailureInstanceText(f), "");
}

} // namespace
