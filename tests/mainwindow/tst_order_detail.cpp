// The order detail panel in the real window on an Odoo database: a press on a row's
// description shows what the line's product needs from the bill it is made by, with the
// quantities for the line, its stock on hand and unit names in the user's language.
#include "mainwindow/floor_canvas.h"
#include "mainwindow/order_detail_panel.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/erp_stock_fixture.h"

#include <QLocale>
#include <QtTest>

using dbaccess::Date;
using testsupport::clickAtWindow;
using testsupport::ErpFixture;
using testsupport::ErpStockFixture;
using testsupport::inWindow;
using testsupport::middleOf;
using testsupport::moveInWindow;

namespace {

// Fixed working date for the whole file; each planned line's order is dated a week after it, and
// the second job of the rebuild test two days after it.
const Date friday = testsupport::WindowTest::workingDate();

// The program's locale for one test, put back afterwards.
class Session final
{
public:
    explicit Session(const QLocale &locale) { QLocale::setDefault(locale); }
    ~Session() { QLocale::setDefault(m_before); }

private:
    // Members are built before the constructor body runs, so this default-constructed QLocale
    // captures the default in force before the constructor replaces it, and the destructor puts
    // that value back when the guard leaves scope.
    QLocale m_before;
};

} // namespace

// Drives the real window on an Odoo-shaped database: each test builds companies, units, products,
// bills and planned lines with the fixtures, starts the window, hovers slot 1 and presses a row's
// description, then reads the order detail panel's captions.
class TestOrderDetail : public testsupport::WindowTest
{
    Q_OBJECT

private:
    // A new stock fixture over the same database and ERP helper on every call, so tests keep one
    // in a local when they need several of its rows.
    ErpStockFixture stock() { return ErpStockFixture(f->fresh, f->erp); }
    int units() { return f->erp.defaultUnit(); }
    int unitCategoryOf(int unit)
    {
        // std::stoi throws if the query returns no row or a non-number, which fails the test
        // instead of going on with a wrong category.
        return std::stoi(sql("select category_id from uom_uom where id=" + std::to_string(unit)));
    }

    // A line of `quantity` with a job in the queue of slot 1, one row per call.
    int plannedLine(int product, const std::string &quantity)
    {
        // The order is dated seven days after friday at 10:00.
        const int line =
            f->erp.line(f->erp.order(1, friday.addDays(7).isoText() + " 10:00:00"), product, quantity);
        // Called before the job is added, and again on every call, so several lines can be planned
        // one after another.
        f->ownTablesNow();
        f->addJob(line, 1, "1");
        return line;
    }
    void setLineUnit(int line, int unit)
    {
        // Changes the line's unit after it was made, because the line helper takes no unit; the
        // panel must then convert from this unit.
        f->fresh.exec("update sale_order_line set product_uom=" + std::to_string(unit) +
                      " where id=" + std::to_string(line));
    }
    void setUnitName(int unit, const std::string &json)
    {
        // The name column is jsonb, so the JSON text is quoted as an SQL literal and cast; the
        // stored value may be an object keyed by language or a plain JSON string.
        f->fresh.exec("update uom_uom set name=" + ErpFixture::text(json) +
                      "::jsonb where id=" + std::to_string(unit));
    }
    // Hovering the icon of slot 1 fills the rows with that slot's queue, which holds the lines
    // planned above.
    void viewSlot1() { moveInWindow(&w(), inWindow(canvas(), testsupport::iconCentre(g(), 1))); }
    void pressDescription(int row) { clickAtWindow(&w(), middleOf(control("lblRowDesc", row))); }
    // "code qty unit" per bill line of the panel; an empty row is "  ".
    QStringList billRows()
    {
        QStringList rows;
        // Always six rows, the panel's full size, so tests see stale rows as well; an empty row
        // joins three empty captions into two spaces.
        for (int r = 0; r < 6; ++r)
            rows << control("lblComponent", r)->caption() + ' ' +
                        control("lblBomQty", r)->caption() + ' ' +
                        control("lblBomUom", r)->caption();
        return rows;
    }
    static QStringList emptyRows(int count = 6) { return QStringList(count, QStringLiteral("  ")); }

private slots:
    // A fixed US English default makes the shown numbers and unit names the same on any machine;
    // one test swaps it for a while with Session.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void needsAreTheLinesShareOfTheBill_data()
    {
        QTest::addColumn<QString>("lineQuantity");
        QTest::addColumn<QString>("lineUnit"); // "" the default unit, "dozen"
        QTest::addColumn<QString>("billQuantity");
        QTest::addColumn<QString>("billUnit");
        QTest::addColumn<QString>("perBatch");
        QTest::addColumn<QString>("componentUnit"); // the bill line's unit: "" or "g"
        QTest::addColumn<QString>("shown");
        // Need is line quantity / bill quantity × per batch: 10 / 1 × 0.25 = 2.5.
        QTest::newRow("a quarter per unit for 10") << "10" << "" << "1" << "" << "0.25" << ""
                                                   << "PART 2.5 Units";
        // 10 / 2 × 3 = 15, so a bill's own quantity divides the need.
        QTest::newRow("a bill of 2 needing 3, for 10") << "10" << "" << "2" << "" << "3" << ""
                                                       << "PART 15 Units";
        // 2 dozen are 24 units; 24 / 1 × 1 = 24.
        QTest::newRow("a line in dozens, the bill in units")
            << "2" << "dozen" << "1" << "" << "1" << "" << "PART 24 Units";
        // 6 units are half of the bill's one dozen; 0.5 × 12 = 6.
        QTest::newRow("a bill made by the dozen, a line in units")
            << "6" << "" << "1" << "dozen" << "12" << "" << "PART 6 Units";
        // 4 / 1 × 250 = 1000, shown in the bill line's g, not in the part's kg.
        QTest::newRow("the bill line's own unit") << "4" << "" << "1" << "" << "250" << "g"
                                                  << "PART 1000 g";
        // kg is not in the default unit's category, so no factor links them and the quantity is
        // shown as "?".
        QTest::newRow("a line in a unit of another family is not converted")
            << "3" << "kg" << "1" << "" << "1" << "" << "PART ? Units";
    }
    void needsAreTheLinesShareOfTheBill()
    {
        QFETCH(QString, lineQuantity);
        QFETCH(QString, lineUnit);
        QFETCH(QString, billQuantity);
        QFETCH(QString, billUnit);
        QFETCH(QString, perBatch);
        QFETCH(QString, componentUnit);
        QFETCH(QString, shown);
        f->erp.company(1, "Frames Ltd");
        ErpStockFixture s = stock();
        // Dozens sits in the default unit's category with factor 0.0833… (one twelfth), so one
        // dozen converts to 12 units.
        const int dozen = s.unit(unitCategoryOf(units()), "Dozens", "0.08333333333333333");
        const int weight = s.unitCategory("Weight");
        const int kg = s.unit(weight, "kg", "1");
        // g has factor 1000 to kg in the same Weight category.
        const int gram = s.unit(weight, "g", "1000");
        const int frame = f->erp.product("Frame", "FRAME");
        // For the g row the part's own unit is kg, so a "g" on screen can only come from the bill
        // line.
        const int part = s.product("Part", "PART", componentUnit == "g" ? kg : units());
        ErpStockFixture::BillOptions made;
        // The bill is given the dozen unit only for the row that asks for it, otherwise 0.
        made.unitId = billUnit == "dozen" ? dozen : 0;
        const int bill = s.bill(frame, billQuantity.toStdString(), made);
        s.billLine(bill, part, perBatch.toStdString(), componentUnit == "g" ? gram : 0);
        const int line = plannedLine(frame, lineQuantity.toStdString());
        if (lineUnit == "dozen")
            setLineUnit(line, dozen);
        if (lineUnit == "kg")
            setLineUnit(line, kg);
        // Started only after all rows exist, so the first load of the window sees them.
        f->start();
        viewSlot1();
        pressDescription(0);
        QVERIFY(!control("imgJobPanel")->isHidden());
        // A bill of one line fills the first row; the other five stay empty.
        QCOMPARE(billRows(), QStringList{shown} + emptyRows(5));
        // No count is shown while the bill fits in the six rows.
        QCOMPARE(control("lblBomCount")->caption(), QString());
        // The panel's title repeats the pressed row's description.
        QCOMPARE(control("lblTitle", 1)->caption(), control("lblRowDesc", 0)->caption());
        QVERIFY(f->messages.problems.isEmpty());
    }

    void aLongBillShowsItsFirstSixLinesBySequenceAndTheirNumber()
    {
        // Archived components are still lines of the bill (20 and 70); one without a code
        // is named (30).
        f->erp.company(1, "Frames Ltd");
        ErpStockFixture s = stock();
        const int frame = f->erp.product("Frame", "FRAME");
        const int bill = s.bill(frame, "1");
        // Inserted out of sequence order, so the shown order can come only from the sequence set
        // below, not from the row ids.
        for (int sequence : {80, 10, 70, 20, 60, 30, 50, 40}) {
            const std::string code = "C" + std::to_string(sequence);
            const int component = sequence == 30 ? f->erp.product("Thirty") : f->erp.product(code, code);
            if (sequence == 20 || sequence == 70)
                f->fresh.exec("update product_product set active=false where id=" +
                              std::to_string(component));
            const int line = s.billLine(bill, component, "1");
            // The sequence is written after insertion, overriding whatever billLine gave the row.
            f->fresh.exec("update mrp_bom_line set sequence=" + std::to_string(sequence) +
                          " where id=" + std::to_string(line));
        }
        plannedLine(frame, "2");
        f->start();
        viewSlot1();
        pressDescription(0);
        // Sequences 10 to 60 in order, each 2 = line quantity 2 × 1; archived components are
        // marked and the one without a code shows its name.
        QCOMPARE(billRows(), (QStringList{"C10 2 Units", "C20 (archived) 2 Units", "Thirty 2 Units",
                                          "C40 2 Units", "C50 2 Units", "C60 2 Units"}));
        // Eight lines in the bill, six shown.
        QCOMPARE(control("lblBomCount")->caption(), QStringLiteral("6 of 8 components"));
    }

    // Rows follow planning order: oak uses its own variant bill over the template's, pine falls
    // back to the template's hinge bill, shelf uses the shared bill, plank has none; the ash and
    // house bills never show.
    void theBillIsTheOneTheProductIsMadeBy()
    {
        f->erp.company(1, "Frames Ltd");
        f->erp.company(2, "Second Site");
        ErpStockFixture s = stock();
        const int oak = f->erp.product("Door", "DOOR-OAK");
        const int pine = s.variant(oak, "DOOR-PINE");
        const int ash = s.variant(oak, "DOOR-ASH");
        // The template's bill, one made for the oak variant, one for the ash variant, and
        // a bill of another product that the door goes into.
        s.billLine(s.bill(oak, "1"), f->erp.product("Hinge", "HINGE"), "3");
        ErpStockFixture::BillOptions forVariant;
        forVariant.forThisVariant = true;
        s.billLine(s.bill(oak, "1", forVariant), f->erp.product("Oak", "OAK-BOARD"), "2");
        s.billLine(s.bill(ash, "1", forVariant), f->erp.product("Ash", "ASH-BOARD"), "2");
        const int house = f->erp.product("House", "HOUSE");
        s.billLine(s.bill(house, "1"), oak, "4");
        // A bill of another company is not used, one shared by all companies is.
        const int shelf = f->erp.product("Shelf", "SHELF");
        ErpStockFixture::BillOptions otherSite, shared;
        otherSite.companyId = 2;
        // Given a lower sequence than the shared bill, so the choice cannot rest on sequence alone
        // and only the company rule keeps it out.
        otherSite.sequence = 1;
        shared.companyId = std::nullopt;
        shared.sequence = 5;
        s.billLine(s.bill(shelf, "1", otherSite), f->erp.product("Other", "OTHER-SITE"), "1");
        s.billLine(s.bill(shelf, "1", shared), f->erp.product("Bracket", "BRACKET"), "2");
        plannedLine(oak, "1");
        plannedLine(pine, "1");
        plannedLine(shelf, "1");
        plannedLine(s.product("Plank", "PLANK", units()), "1"); // goes into nothing, made of nothing
        f->start();
        viewSlot1();
        const QList<QStringList> expected{
            {"OAK-BOARD 2 Units"}, {"HINGE 3 Units"}, {"BRACKET 2 Units"}, {}};
        // Each plannedLine call added one row, so row n is the n-th line planned.
        for (int row = 0; row < 4; ++row) {
            pressDescription(row);
            QCOMPARE(billRows(), expected[row] + emptyRows(6 - int(expected[row].size())));
        }
    }

    // Only internal locations of company 1 count: 30.125 + 12 = 42.125; the vendor, customer and
    // second site quants are left out.
    void stockIsWhatTheCompanysInternalLocationsHold()
    {
        f->erp.company(1, "Frames Ltd");
        f->erp.company(2, "Second Site");
        ErpStockFixture s = stock();
        const int weight = s.unitCategory("Weight");
        const int kg = s.unit(weight, "kg", "1");
        const int putty = s.product("Putty", "PUTTY", kg);
        const int shelf = s.location("WH/Stock", "internal", 1);
        const int rack = s.location("WH/Rack", "internal", 1);
        const int vendors = s.location("Partners/Vendors", "supplier", std::nullopt);
        const int customers = s.location("Partners/Customers", "customer", std::nullopt);
        const int secondSite = s.location("SS/Stock", "internal", 2);
        s.quant(putty, vendors, "-72.125");
        s.quant(putty, shelf, "30.125");
        s.quant(putty, secondSite, "100");
        s.quant(putty, rack, "12");
        s.quant(putty, customers, "-70"); // the newest row
        plannedLine(putty, "1");
        f->start();
        viewSlot1();
        pressDescription(0);
        // 42.125 rounded to two places, half to even, gives 42.12.
        QCOMPARE(control("lblTitle", 2)->caption(), QStringLiteral("42.12")); // 42.125 to even
        QCOMPARE(control("lblTitle", 17)->caption(), QStringLiteral("kg"));
    }

    void aProductWithoutABillAfterOneWithComponentsShowsNone()
    {
        f->erp.company(1, "Frames Ltd");
        ErpStockFixture s = stock();
        const int frame = f->erp.product("Frame", "FRAME");
        const int bill = s.bill(frame, "1");
        for (const char *code : {"GLASS", "SEAL", "HINGE"})
            s.billLine(bill, f->erp.product(code, code), "1");
        plannedLine(frame, "3");
        // An archived bill is no bill.
        const int hatch = f->erp.product("Hatch", "HATCH");
        ErpStockFixture::BillOptions archived;
        archived.active = false;
        s.billLine(s.bill(hatch, "1", archived), f->erp.product("Latch", "LATCH"), "1");
        plannedLine(hatch, "3");
        f->start();
        viewSlot1();
        pressDescription(0);
        // HINGE is the third line; 3 = line quantity 3 × 1.
        QCOMPARE(billRows()[2], QStringLiteral("HINGE 3 Units"));
        pressDescription(1);
        QVERIFY(!control("imgJobPanel")->isHidden());
        // The panel opens for the hatch but clears the three rows left from the frame, since its
        // only bill is archived.
        QCOMPARE(billRows(), emptyRows());
        QCOMPARE(control("lblBomCount")->caption(), QString());
    }

    // Rows cover choosing by the session's language, falling back to en_US, then to the first
    // entry, a plain JSON string, and quotes and braces inside a name.
    void unitNamesAreInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QLocale>("session");
        QTest::addColumn<QString>("shown");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("one language") << "{\"en_US\": \"kg\"}" << english << "kg";
        QTest::newRow("English of two") << "{\"de_DE\": \"Stück\", \"en_US\": \"Units\"}" << english
                                        << "Units";
        QTest::newRow("German of two") << "{\"de_DE\": \"Stück\", \"en_US\": \"Units\"}" << german
                                       << "Stück";
        QTest::newRow("English when the language is missing")
            << "{\"de_DE\": \"Stück\", \"en_US\": \"Units\"}" << QLocale(QLocale::French, QLocale::France)
            << "Units";
        QTest::newRow("first entry without English") << "{\"fr_FR\": \"Pièce\", \"it_IT\": \"Pezzo\"}"
                                                     << english << "Pièce";
        QTest::newRow("a plain string") << "\"Pieces\"" << english << "Pieces";
        QTest::newRow("quotes and braces in a name") << "{\"en_US\": \"Box \\\"12}\\\"\"}" << english
                                                     << "Box \"12}\"";
    }
    void unitNamesAreInTheUsersLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QLocale, session);
        QFETCH(QString, shown);
        f->erp.company(1, "Frames Ltd");
        ErpStockFixture s = stock();
        // The placeholder name is replaced by the stored JSON just below.
        const int unit = s.unit(unitCategoryOf(units()), "placeholder", "1");
        setUnitName(unit, stored.toStdString());
        const int frame = s.product("Frame", "FRAME", unit);
        // The bill line uses the same unit, so both the product unit caption and the first bill
        // row must show the same name.
        s.billLine(s.bill(frame, "1"), f->erp.product("Glass", "GLASS"), "2", unit);
        plannedLine(frame, "1");
        f->start();
        viewSlot1();
        // The locale changes after start and after the hover, just before the press, so the names
        // shown are read in the session's language at the time of the press.
        const Session inSession(session);
        pressDescription(0);
        QCOMPARE(control("lblTitle", 17)->caption(), shown); // the product's own unit
        QCOMPARE(control("lblBomUom", 0)->caption(), shown);
    }

    void thePendingViewAndEmptyRowsIgnoreThePress()
    {
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        f->addJob(lines[0], 1, "1");
        f->start();
        viewSlot1();
        // Only the first row holds a job, so row 1 has nothing to open.
        pressDescription(1); // an empty row
        QVERIFY(control("imgJobPanel")->isHidden());
        // Hovering the logo switches to the pending lines, with no work centre selected.
        moveInWindow(&w(), inWindow(canvas(), {50, 30})); // the logo: pending lines
        QCOMPARE(g().selectedWc, 0);
        QVERIFY(!control("lblRowDesc", 0)->caption().isEmpty());
        pressDescription(0);
        QVERIFY(control("imgJobPanel")->isHidden());
        // The press in the pending view neither opens the panel nor selects a line.
        QCOMPARE(g().selectedLineId, std::int64_t(0));
        QVERIFY(f->messages.problems.isEmpty());
    }

    void aRebuildOrAnotherRowHidesThePanel()
    {
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        f->addJob(lines[0], 1, "1");
        f->addJob(lines[1], 1, "1", 1, 0, friday.addDays(2));
        f->start();
        viewSlot1();
        pressDescription(0);
        QVERIFY(!control("imgJobPanel")->isHidden());
        QCOMPARE(g().selectedLineId, std::int64_t(lines[0]));
        QVERIFY(!control("imgRowCheck", 0)->isHidden());
        // Pressing the order column of another row moves the selection and clears the panel and
        // its title.
        clickAtWindow(&w(), middleOf(control("lblRowSO", 1))); // selects another row
        QVERIFY(control("imgJobPanel")->isHidden());
        QCOMPARE(control("lblTitle", 1)->caption(), QString());

        pressDescription(1);
        QVERIFY(!control("imgJobPanel")->isHidden());
        // A second press on the row that is already selected keeps the panel open.
        pressDescription(1); // the selected row itself opens it as well
        QVERIFY(!control("imgJobPanel")->isHidden());
        // The day lock is lifted so that hovering a day block can change the day.
        g().dayLocked = false;
        moveInWindow(&w(), middleOf(control("imgDayBlock", 2))); // a day chosen rebuilds the list
        QCOMPARE(g().selectedDay, 2);
        QVERIFY(control("imgJobPanel")->isHidden());
    }
};

QTEST_MAIN(TestOrderDetail)
#include "tst_order_detail.moc"
