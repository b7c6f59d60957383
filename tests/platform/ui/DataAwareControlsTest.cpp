/*
 * Drives data-aware widgets end to end against a test database. A Query over cadastro writes
 * through an UpdateSql, and a DataSource binds it to one control of each kind. A second Query over
 * grupo feeds the lookup's list. Each test gets fresh tables and a shown, active window, so QTest
 * key events reach the controls as they would for an operator. Typed text stays in a control until
 * Enter, a focus change, navigation, a post or FieldDataLink::updateRecords writes it. Data errors
 * are collected into errors, and row reads a stored record back as one '|'-joined string.
 */
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/ValueText.h"
#include "platform/sys/FormatSettings.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DataErrorHandler.h"
#include "platform/ui/FieldDataLink.h"
#include "platform/ui/FormatSettingsValueText.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna;
using namespace vorna::ui;
using db::DatasetState;

namespace {

// A scratch register written back through an update object, shown by one
// control of each kind on a real window.
class DataAwareControlsTest : public ::testing::Test {
protected:
    // One TestDatabase serves the whole suite; each test opens its own session on it in SetUp.
    static void SetUpTestSuite() { s_db = new test::TestDatabase(); }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        session = vorna::test::testSession(*s_db);
        // Dropping both tables first means each test starts from the same three rows, whatever an
        // earlier test wrote.
        session->exec("drop table if exists cadastro");
        session->exec("drop table if exists grupo");
        session->exec("create table grupo (codigo int primary key, descricao varchar(30))");
        session->exec("insert into grupo values (10,'Bovinos'),(20,'Suínos'),(30,'Aves')");
        // Row 3 is the edge case: NULL ativo and liberado, tipo 'X' outside the combo values, and
        // grupo 99 missing from grupo.
        session->exec("create table cadastro (id int primary key, nome varchar(40), obs text,"
                      " peso numeric(10,3), ativo char(1), tipo varchar(1), grupo int, liberado boolean)");
        session->exec("insert into cadastro values"
                      " (1,'Alcatra','primeira',10.5,'S','C',20,true),"
                      " (2,'Picanha',null,null,'N','R',30,false),"
                      " (3,'Costela',null,7,null,'X',99,null)");

        // The insert does not list obs or liberado, so a record added through the controls stores
        // NULL there. That is why row(4) shows empty fields in those places.
        update.insertSql() << "insert into cadastro (id, nome, peso, ativo, tipo, grupo)"
                           << " values (:ID, :NOME, :PESO, :ATIVO, :TIPO, :GRUPO)";
        // The row is found by :OLD_ID, the id as it was before the edit, so the statement still
        // matches the stored row even if the record's id has changed.
        update.modifySql() << "update cadastro set nome = :NOME, obs = :OBS, peso = :PESO, ativo = :ATIVO,"
                           << " tipo = :TIPO, grupo = :GRUPO, liberado = :LIBERADO where id = :OLD_ID";
        query.setName("Q_Cadastro");
        query.sql() << "select id, nome, obs, peso, ativo, tipo, grupo, liberado from cadastro order by id";
        query.setUpdateObject(&update);
        query.open();
        source.setDataSet(&query);

        grupos.sql() << "select codigo, descricao from grupo order by codigo";
        grupos.open();
        gruposSource.setDataSet(&grupos);

        errors.clear();
        // Every data error message lands in errors so tests can count and compare them. TearDown
        // installs an empty handler so this lambda, which captures this, does not outlive the
        // fixture.
        setDataErrorHandler([this](QWidget*, const QString& message) { errors << message; });

        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edNome = add<DBEdit>(layout, "NOME");
        edPeso = add<DBEdit>(layout, "PESO");
        memo = add<DBMemo>(layout, "OBS");
        check = add<DBCheckBox>(layout, "ATIVO");
        // ATIVO is a char column; the checkbox stores 'S' when checked and 'N' when unchecked. The
        // boolean LIBERADO checkbox below has no such texts set.
        check->setValueChecked("S");
        check->setValueUnchecked("N");
        checkBool = add<DBCheckBox>(layout, "LIBERADO");
        combo = add<DBComboBox>(layout, "TIPO");
        combo->setItems({"Congelado", "Resfriado"});
        combo->setValues({"C", "R"});
        lookup = add<DBLookupComboBox>(layout, "GRUPO");
        lookup->setKeyField("CODIGO");
        lookup->setListField("DESCRICAO");
        lookup->setListSource(&gruposSource);
        // The radio group shares the TIPO field with the combo, so tests can see one control
        // follow a change made in the other.
        radio = add<DBRadioGroup>(layout, "TIPO");
        radio->setItems({"Congelado", "Resfriado"});
        radio->setValues({"C", "R"});
        // Showing and activating the window lets focus changes and key events reach the controls.
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    void TearDown() override
    {
        // The window goes first, deleting the controls while the data source and queries they
        // point at still exist.
        window.reset();
        setDataErrorHandler({});
        query.close();
        grupos.close();
        session.reset();
    }

    // Creates the control as a child of window, so the window owns it. It binds the control to
    // source and field, adds it to the layout, and returns a non-owning pointer.
    template <typename Control> Control* add(QVBoxLayout* layout, const char* field)
    {
        auto* control = new Control(window.get());
        control->setDataSource(&source);
        control->setDataField(field);
        layout->addWidget(control);
        return control;
    }

    // Reads through the suite database rather than the query, so it shows only what was actually
    // stored. peso is numeric(10,3) and prints with three decimals, so row 1 starts as
    // Alcatra|primeira|10.500|S|C|20|true.
    static std::string row(int id)
    {
        return s_db->scalar("select concat_ws('|', nome, coalesce(obs, ''), coalesce(peso::text, ''),"
                            " coalesce(ativo, ''), tipo, grupo, coalesce(liberado::text, ''))"
                            " from cadastro where id = " +
                            std::to_string(id));
    }

    // Ctrl+A then Delete clears the old text through key events, just as an operator would. Empty
    // text leaves the control blank.
    static void retype(QWidget* control, const QString& text)
    {
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(control, text);
    }

    static inline test::TestDatabase* s_db = nullptr;
    std::unique_ptr<db::Session> session;
    db::UpdateSql update;
    db::Query query;
    db::DataSource source;
    db::Query grupos;
    db::DataSource gruposSource;
    QStringList errors;

    std::unique_ptr<QWidget> window;
    DBEdit* edNome = nullptr;
    DBEdit* edPeso = nullptr;
    DBMemo* memo = nullptr;
    DBCheckBox* check = nullptr;
    DBCheckBox* checkBool = nullptr;
    DBComboBox* combo = nullptr;
    DBLookupComboBox* lookup = nullptr;
    DBRadioGroup* radio = nullptr;
};

TEST_F(DataAwareControlsTest, ControlsShowTheCurrentRecordAndFollowScrolling)
{
    struct Shown {
        QString nome, peso, obs;
        bool ativo, liberado;
        QString combo, lookup;
        int radio;
    };
    // Row 3 shows peso 7 as "7", shows both NULL flags unchecked, and shows the out-of-list TIPO
    // and GRUPO as empty with radio index -1.
    const Shown rows[] = {
        {"Alcatra", "10,5", "primeira", true, true, "Congelado", "Suínos", 0},
        {"Picanha", "", "", false, false, "Resfriado", "Aves", 1},
        {"Costela", "7", "", false, false, "", "", -1}, // NULL flags, values outside the lists
    };
    for (const Shown& r : rows) {
        SCOPED_TRACE(r.nome.toStdString());
        EXPECT_EQ(edNome->text(), r.nome);
        EXPECT_EQ(edPeso->text(), r.peso);
        EXPECT_EQ(memo->toPlainText(), r.obs);
        EXPECT_EQ(check->isChecked(), r.ativo);
        EXPECT_EQ(checkBool->isChecked(), r.liberado);
        EXPECT_EQ(combo->currentText(), r.combo);
        EXPECT_EQ(lookup->text(), r.lookup);
        EXPECT_EQ(radio->itemIndex(), r.radio);
        // Moving the record must refresh every bound control before the next row's checks.
        query.next();
    }
    query.first();
    EXPECT_EQ(edNome->text(), "Alcatra");
    // The lookup shows the description but its key value is the CODIGO, 20 for Suínos.
    EXPECT_EQ(lookup->keyValue().toInt(), 20);
}

TEST_F(DataAwareControlsTest, TypingEditsAndEnterWritesThroughToTheTable)
{
    EXPECT_FALSE(edNome->isReadOnly());
    // Typing alone puts the dataset into Edit, but the field keeps its old value until the text is
    // committed.
    retype(edNome, "Alcatra Especial");
    EXPECT_EQ(query.state(), DatasetState::Edit);
    EXPECT_TRUE(edNome->modified());
    EXPECT_EQ(query.fieldByName("NOME").asString(), "Alcatra"); // not before commit
    QTest::keyClick(edNome, Qt::Key_Return);
    EXPECT_EQ(query.fieldByName("NOME").asString(), "Alcatra Especial");

    retype(edPeso, "12,25");
    // Keypad Enter commits the same way Return does.
    QTest::keyClick(edPeso, Qt::Key_Enter);
    EXPECT_DOUBLE_EQ(query.fieldByName("PESO").asFloat(), 12.25);
    query.post();
    EXPECT_EQ(row(1), "Alcatra Especial|primeira|12.250|S|C|20|true");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DataAwareControlsTest, NewRecordStartsBlankAndIsInsertedFromTheControls)
{
    // A new record starts blank: nothing checked and no item selected.
    query.append();
    EXPECT_EQ(edNome->text(), "");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(radio->itemIndex(), -1);
    EXPECT_EQ(lookup->currentIndex(), -1);
    // ID has no control, but the insert needs it, so it is set on the field directly.
    query.fieldByName("ID").setAsInteger(4);
    QTest::keyClicks(edNome, "Fraldinha");
    QTest::keyClicks(edPeso, "3,5");
    QTest::keyClick(check, Qt::Key_Space);
    QTest::keyClick(radio->findChildren<QRadioButton*>().at(1), Qt::Key_Space);
    // With nothing selected, Down picks the first list item, code 10.
    QTest::keyClick(lookup, Qt::Key_Down);
    // Writes the pending text of every control bound to source. It returns true only when all of
    // them succeeded.
    ASSERT_TRUE(FieldDataLink::updateRecords(&source));
    query.post();
    EXPECT_EQ(row(4), "Fraldinha||3.500|S|R|10|");
    // maxLength comes from nome's varchar(40).
    EXPECT_EQ(edNome->maxLength(), 40); // the column's width
}

TEST_F(DataAwareControlsTest, LeavingTheEditWritesAndEscRestores)
{
    edNome->setFocus();
    retype(edNome, "Outro nome");
    // Focus leaving the edit commits its text to the field.
    combo->setFocus(); // focus leaves the edit
    EXPECT_EQ(query.fieldByName("NOME").asString(), "Outro nome");

    retype(edNome, "Descartado");
    // Escape reloads the field value, dropping the typed text and the modified flag.
    QTest::keyClick(edNome, Qt::Key_Escape);
    EXPECT_EQ(edNome->text(), "Outro nome");
    EXPECT_FALSE(edNome->modified());
    query.post();
    EXPECT_EQ(row(1).substr(0, 11), "Outro nome|");
}

TEST_F(DataAwareControlsTest, DisplayFormatShowsWithoutFocusPlainNumberWhileEditing)
{
    // The display format applies only while the edit lacks focus. While focused, it shows the
    // plain number: 10,5 rather than 10,500.
    edPeso->setDisplayFormat("###,###,###,##0.000");
    EXPECT_EQ(edPeso->text(), "10,500");
    edPeso->setFocus();
    EXPECT_EQ(edPeso->text(), "10,5");
    retype(edPeso, "1234,5");
    edNome->setFocus();
    EXPECT_EQ(edPeso->text(), "1.234,500");
    EXPECT_DOUBLE_EQ(query.fieldByName("PESO").asFloat(), 1234.5);
    query.next();
    // NULL shows empty even with a display format.
    EXPECT_EQ(edPeso->text(), ""); // NULL
}

TEST_F(DataAwareControlsTest, BadNumberIsReportedAndKeptEmptyIsNull)
{
    // "12kg" fails: updateRecord returns false, one error with the ConvertError message is
    // reported, and the field keeps 10.5.
    retype(edPeso, "12kg");
    EXPECT_FALSE(edPeso->updateRecord());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0), "'12kg' is not a valid floating point value");
    EXPECT_EQ(edPeso->text(), "12kg"); // the operator's text stays to be corrected
    EXPECT_TRUE(edPeso->modified());
    EXPECT_DOUBLE_EQ(query.fieldByName("PESO").asFloat(), 10.5);

    // Clearing the text writes NULL rather than raising an error.
    retype(edPeso, "");
    EXPECT_TRUE(edPeso->updateRecord());
    EXPECT_TRUE(query.fieldByName("PESO").isNull());
    query.post();
    EXPECT_EQ(row(1), "Alcatra|primeira||S|C|20|true");
}

TEST_F(DataAwareControlsTest, PendingTextOfEveryControlIsWrittenBeforeAPostFromCode)
{
    retype(edNome, "Pelo atalho");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " linha");
    ASSERT_TRUE(FieldDataLink::updateRecords(&source));
    query.post();
    EXPECT_EQ(row(1), "Pelo atalho|primeira linha|10.500|S|C|20|true");
}

TEST_F(DataAwareControlsTest, MemoTakesEnterAsALineBreak)
{
    memo->moveCursor(QTextCursor::End);
    // In a memo, Return inserts a line break instead of committing, and typing puts the dataset
    // into Edit.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "segunda");
    EXPECT_EQ(memo->toPlainText(), "primeira\nsegunda");
    EXPECT_EQ(query.state(), DatasetState::Edit);
    EXPECT_TRUE(memo->updateRecord());
    query.post();
    EXPECT_EQ(row(1), "Alcatra|primeira\nsegunda|10.500|S|C|20|true");
}

TEST_F(DataAwareControlsTest, CheckBoxesWriteTheirValuesAtOnce)
{
    // Checkboxes write their value at once, without Enter or a focus change.
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(query.fieldByName("ATIVO").asString(), "N");
    QTest::keyClick(checkBool, Qt::Key_Space);
    EXPECT_FALSE(query.fieldByName("LIBERADO").asBoolean());
    query.post();
    EXPECT_EQ(row(1), "Alcatra|primeira|10.500|N|C|20|false");

    query.last(); // NULL shows unchecked; a click writes the checked value
    EXPECT_FALSE(check->isChecked());
    QTest::keyClick(check, Qt::Key_Space);
    query.post();
    EXPECT_EQ(row(3), "Costela||7.000|S|X|99|");

    // Several accepted texts: the first is written.
    check->setValueChecked("1;S");
    EXPECT_TRUE(check->isChecked());
    check->setValueUnchecked("0;N");
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(query.fieldByName("ATIVO").asString(), "0");
}

TEST_F(DataAwareControlsTest, ComboAndRadioGroupStoreItemValues)
{
    combo->setFocus();
    // Down selects the next item and writes its value straight away.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Resfriado");
    EXPECT_EQ(query.fieldByName("TIPO").asString(), "R");
    EXPECT_EQ(radio->itemIndex(), 1); // the other control on the field follows

    auto buttons = radio->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::keyClick(buttons.at(0), Qt::Key_Space);
    EXPECT_EQ(query.fieldByName("TIPO").asString(), "C");
    EXPECT_EQ(combo->currentText(), "Congelado");
    query.post();
    EXPECT_EQ(row(1), "Alcatra|primeira|10.500|S|C|20|true");

    // Without values the text itself is stored.
    DBComboBox plain(window.get());
    plain.setItems({"S", "N"});
    plain.setDataSource(&source);
    plain.setDataField("ATIVO");
    EXPECT_EQ(plain.currentText(), "S");
    plain.setFocus();
    QTest::keyClick(&plain, Qt::Key_Down);
    EXPECT_EQ(query.fieldByName("ATIVO").asString(), "N");
}

TEST_F(DataAwareControlsTest, LookupShowsListTextAndWritesTheKey)
{
    lookup->setFocus();
    // Down moves from Suínos (20) to Aves (30), and the key is written to GRUPO.
    QTest::keyClick(lookup, Qt::Key_Down);
    EXPECT_EQ(lookup->text(), "Aves");
    EXPECT_EQ(query.fieldByName("GRUPO").asInteger(), 30);
    query.post();
    EXPECT_EQ(row(1), "Alcatra|primeira|10.500|S|C|30|true");

    // The list follows its dataset.
    session->exec("insert into grupo values (40,'Ovinos')");
    session->exec("update cadastro set grupo = 40 where id = 2");
    grupos.refresh();
    query.refresh();
    query.next();
    EXPECT_EQ(lookup->text(), "Ovinos");
    EXPECT_EQ(lookup->count(), 4);
}

TEST_F(DataAwareControlsTest, ReadOnlyWhenTheDataCannotChange)
{
    // Disabling the source cuts the controls off: they become read-only and show nothing until it
    // is enabled again.
    source.setEnabled(false);
    EXPECT_TRUE(edNome->isReadOnly());
    EXPECT_EQ(edNome->text(), ""); // cut off from the data
    source.setEnabled(true);
    EXPECT_EQ(edNome->text(), "Alcatra");
    EXPECT_FALSE(edNome->isReadOnly());

    query.fieldByName("NOME").setReadOnly(true);
    edNome->setDataField("NOME"); // fields are read when bound
    EXPECT_TRUE(edNome->isReadOnly());
    query.fieldByName("NOME").setReadOnly(false);

    // Without autoEdit a browsing dataset refuses changes; a refused click reverts.
    source.setAutoEdit(false);
    query.first();
    EXPECT_TRUE(edNome->isReadOnly());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(check->isChecked());
    auto buttons = radio->findChildren<QRadioButton*>();
    QTest::keyClick(buttons.at(1), Qt::Key_Space);
    EXPECT_EQ(radio->itemIndex(), 0);
    EXPECT_EQ(query.state(), DatasetState::Browse);

    // Once the form puts the record into Edit, the controls accept changes.
    query.edit();
    EXPECT_FALSE(edNome->isReadOnly());
    QTest::keyClick(buttons.at(1), Qt::Key_Space);
    EXPECT_EQ(query.fieldByName("TIPO").asString(), "R");

    // Cancel puts TIPO back to 'C', and both controls on the field follow.
    query.cancel();
    EXPECT_EQ(radio->itemIndex(), 0);
    EXPECT_EQ(combo->currentText(), "Congelado");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DataAwareControlsTest, PostFromCodeTakesTheTextStillBeingTyped)
{
    // Focus stays in the edit: the post comes from a shortcut or a toolbar.
    edNome->setFocus();
    retype(edNome, "Pelo atalho");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " linha");
    // The post itself collects the pending text of every control, so no updateRecords call or
    // focus change is needed.
    query.post();
    EXPECT_EQ(query.state(), DatasetState::Browse);
    EXPECT_FALSE(edNome->modified());
    EXPECT_EQ(row(1), "Pelo atalho|primeira linha|10.500|S|C|20|true");

    // A bad number stops the post: reported once, the record stays in Edit
    // and the operator's text stays to be corrected.
    retype(edPeso, "12kg");
    // A conversion failure aborts the post with db::Abort. The record stays in Edit and nothing
    // reaches the table.
    EXPECT_THROW(query.post(), db::Abort);
    EXPECT_EQ(query.state(), DatasetState::Edit);
    EXPECT_EQ(errors, QStringList{"'12kg' is not a valid floating point value"});
    EXPECT_EQ(edPeso->text(), "12kg");
    EXPECT_TRUE(edPeso->modified());
    EXPECT_EQ(row(1), "Pelo atalho|primeira linha|10.500|S|C|20|true");
    retype(edPeso, "12,5");
    query.post();
    EXPECT_EQ(row(1), "Pelo atalho|primeira linha|12.500|S|C|20|true");

    // Moving on from a record with typed text posts that text too.
    retype(edNome, "Ao navegar");
    // Navigating posts the typed text. No new error is added, so errors still holds only the first
    // one.
    query.next();
    EXPECT_EQ(edNome->text(), "Picanha");
    EXPECT_EQ(row(1), "Ao navegar|primeira linha|12.500|S|C|20|true");
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(DataAwareControlsTest, FieldTextReadsBackUnderTheFormatSettings)
{
    // A standalone query of literal columns, not bound to any control, is used to exercise Field
    // text conversion.
    db::Query values;
    values.sql() << "select cast(10.5 as float8) as peso, date '2026-12-15' as dia,"
                 << " timestamp '2026-12-15 08:30:15' as quando";
    values.open();
    values.edit();
    db::Field& peso = values.fieldByName("PESO");
    db::Field& dia = values.fieldByName("DIA");
    db::Field& quando = values.fieldByName("QUANDO");

    // Without the settings' hook text is read as before: "." decimals only.
    peso.setAsString("7.25");
    EXPECT_DOUBLE_EQ(peso.asFloat(), 7.25);
    // With no hooks installed, only '.' is accepted, and ',' raises DatasetError.
    EXPECT_THROW(peso.setAsString("7,25"), db::DatasetError);

    installFormatSettingsValueText();
    const sys::FormatSettings saved = sys::currentFormatSettings();
    // Restore's destructor puts back the settings and clears both hooks on any exit from this
    // scope, so later tests see the defaults.
    struct Restore {
        sys::FormatSettings settings;
        ~Restore()
        {
            sys::setFormatSettings(settings);
            db::setValueTextHook({});
            db::setTextValueHook({});
        }
    } restore{saved};
    // For each separator, the typed text reads back unchanged and survives a round trip through
    // asString and setAsString.
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        sys::setDecimalSeparator(QLatin1Char(separator));
        const QString typed = QStringLiteral("10") + QLatin1Char(separator) + QStringLiteral("5");
        peso.setAsString(typed);
        EXPECT_DOUBLE_EQ(peso.asFloat(), 10.5);
        EXPECT_EQ(peso.asString(), typed);
        peso.setAsString(peso.asString());
        EXPECT_DOUBLE_EQ(peso.asFloat(), 10.5);
    }
    sys::setDecimalSeparator(QLatin1Char(','));
    EXPECT_THROW(peso.setAsString("10.5"), db::DatasetError); // "." groups thousands here

    // Dates are typed and shown in the dd/mm/yyyy short date order.
    dia.setAsString("05/01/2027");
    EXPECT_EQ(dia.asDate(), QDate(2027, 1, 5));
    EXPECT_EQ(dia.asString(), "05/01/2027");
    quando.setAsString("05/01/2027 18:45:30");
    EXPECT_EQ(quando.asDateTime(), QDateTime(QDate(2027, 1, 5), QTime(18, 45, 30)));
    quando.setAsString(quando.asString());
    EXPECT_EQ(quando.asDateTime(), QDateTime(QDate(2027, 1, 5), QTime(18, 45, 30)));
    // 31 February is no real date, so setAsString throws rather than rolling over.
    EXPECT_THROW(dia.setAsString("31/02/2027"), db::DatasetError);
}

} // namespace
