#include "DbFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace vorna::db;

namespace {

class DatasetModelTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        session->exec("drop table if exists linha");
        session->exec("create table linha (id int primary key, descricao text, ativa boolean, oculto text)");
        session->exec("insert into linha values (1,'Desossa',true,'x'),(2,'Miúdos',false,'y'),(3,'Cortes',true,'z')");
        q.sql() << "select id, descricao, ativa, oculto from linha order by id";
        source.setDataSet(&q);
    }

    Query q;
    DataSource source;
};

TEST_F(DatasetModelTest, ModelFollowsTheDatasetUnderTheTester)
{
    DatasetModel model(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    q.open();
    q.fieldByName("oculto").setVisible(false);
    q.fieldByName("descricao").setDisplayLabel("Descrição");
    q.refresh(); // layout change reaches the model
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "Miúdos");
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), "False");
    EXPECT_EQ(model.data(model.index(2, 0), Qt::EditRole).toInt(), 3);

    // Editing through the model edits the record; leaving the row posts it.
    QSignalSpy stateSpy(&source, &DataSource::stateChanged);
    EXPECT_TRUE(model.setData(model.index(0, 1), QString("Desossa A")));
    EXPECT_EQ(q.state(), DatasetState::Edit);
    EXPECT_GE(stateSpy.count(), 1);
    EXPECT_TRUE(model.setData(model.index(2, 1), QString("Cortes B")));
    q.first();
    EXPECT_EQ(q.fieldByName("descricao").asString(), "Desossa A");
    EXPECT_FALSE(model.setData(model.index(2, 0), QString("nao numero")));
    EXPECT_FALSE(model.lastError().isEmpty());
    q.cancel();

    q.append();
    q.fieldByName("id").setAsInteger(4);
    q.post();
    EXPECT_EQ(model.rowCount(), 4);
    q.first();
    q.deleteRecord();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "2");
    q.insert();
    q.cancel();
    EXPECT_EQ(model.rowCount(), 3);
    q.disableControls();
    q.last();
    q.deleteRecord();
    q.enableControls();
    EXPECT_EQ(model.rowCount(), 2);
    q.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(DatasetModelTest, DataSourceSignalsFieldChangesAndForgetsADestroyedDataset)
{
    auto scratch = std::make_unique<Query>();
    scratch->sql() << "select 1 a, 'x' b";
    DataSource ds;
    ds.setDataSet(scratch.get());
    QSignalSpy fields(&ds, &DataSource::fieldChanged);
    QSignalSpy data(&ds, &DataSource::dataChanged);
    scratch->open();
    EXPECT_GE(data.count(), 1);
    EXPECT_TRUE(ds.edit()); // autoEdit
    scratch->fieldByName("B").setAsString("y");
    ASSERT_EQ(fields.count(), 1);
    EXPECT_EQ(fields.at(0).at(0).toString(), "b");
    ds.setAutoEdit(false);
    scratch->cancel();
    EXPECT_FALSE(ds.edit());
    scratch.reset();
    EXPECT_EQ(ds.dataSet(), nullptr);
}

TEST_F(DatasetModelTest, HundredThousandRowsAreServedInPlace)
{
    Query big;
    big.sql() << "select g id, 'linha ' || g texto, g * 0.5 peso from generate_series(1, 100000) g";
    DataSource bigSource;
    bigSource.setDataSet(&big);
    DatasetModel model(&bigSource);
    big.open();
    ASSERT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(model.data(model.index(99999, 1)).toString(), "linha 100000");
    EXPECT_EQ(model.data(model.index(99999, 2)).toString(), "50000");
    model.setCurrentRow(50000);
    EXPECT_EQ(big.recNo(), 50001);
}

} // namespace

// A view moves its cursor off a row that is going away; for a new record
// being cancelled that move must not post it.
TEST_F(DatasetModelTest, CancelledNewRecordIsNotPostedByAViewMovingAway)
{
    DatasetModel model(&source);
    q.open();
    int posts = 0;
    q.beforePost = [&posts](Dataset&) { ++posts; };
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                     [&model](const QModelIndex&, int first) { model.setCurrentRow(first == 0 ? 1 : 0); });
    q.last();
    q.insert();
    q.fieldByName("id").setAsInteger(9);
    q.cancel();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(q.state(), DatasetState::Browse);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_FALSE(q.updatesPending());
}

// A list newest first takes the rows read since (new ones and changed ones)
// in place: order as a full read has it, the view's rows and the current
// record follow, nothing is read twice.
TEST_F(DatasetModelTest, MergedRowsTakeTheirPlaceByKeyAndTheCurrentRecordStays)
{
    session->exec("insert into linha values (5,'Tendal',true,'w'),(7,'Embutidos',true,'v')");
    Query lista;
    lista.sql() << "select id, descricao from linha where id > :desde order by id desc";
    lista.paramByName("desde").setValue(0);
    DataSource listaSource;
    listaSource.setDataSet(&lista);
    DatasetModel model(&listaSource);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int calculos = 0;
    lista.addCalculatedField("rotulo", FieldType::String);
    lista.onCalcFields = [&calculos](Dataset& d) {
        ++calculos;
        d.fieldByName("rotulo").setValue(d.fieldByName("descricao").asString().toUpper());
    };
    lista.open();
    ASSERT_TRUE(lista.locate("id", 3));
    const auto ids = [&lista] {
        QStringList r;
        for (int i = 0; i < lista.recordCount(); ++i)
            r << lista.rowValue(i, 0).toString() + ':' + lista.rowValue(i, 2).toString();
        return r.join(' ');
    };

    // Newer on top, one between the rows held (committed late), one changed.
    session->exec("insert into linha values (9,'Salga',true,'a'),(6,'Fatiados',true,'b'),(4,'Cozidos',true,'c')");
    session->exec("update linha set descricao = 'Cortes finos' where id = 3");
    Query novas;
    novas.sql() << "select id, descricao from linha where id > :desde order by id desc";
    novas.paramByName("desde").setValue(2);
    novas.open();
    calculos = 0;
    lista.mergeRows(novas, "ID", Qt::DescendingOrder);
    EXPECT_EQ(ids(), "9:SALGA 7:EMBUTIDOS 6:FATIADOS 5:TENDAL 4:COZIDOS 3:CORTES FINOS 2:MIÚDOS 1:DESOSSA");
    EXPECT_EQ(calculos, 6); // the rows read again, not the whole list
    EXPECT_EQ(lista.fieldByName("descricao").asString(), "Cortes finos");
    EXPECT_EQ(lista.recNo(), 6);
    EXPECT_EQ(model.rowCount(), 8);
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "Fatiados");

    // Into an empty list the first row becomes the current record.
    Query vazia;
    vazia.sql() << "select id, descricao from linha where id > :desde order by id";
    vazia.paramByName("desde").setValue(100);
    vazia.open();
    novas.close();
    novas.paramByName("desde").setValue(6);
    novas.open();
    vazia.mergeRows(novas, "id", Qt::AscendingOrder);
    EXPECT_EQ(vazia.recordCount(), 2);
    EXPECT_EQ(vazia.fieldByName("id").asInteger(), 7);
    EXPECT_FALSE(vazia.eof());

    // Not over an edit: the record being edited would be overwritten.
    lista.edit();
    EXPECT_THROW(lista.mergeRows(novas, "id", Qt::DescendingOrder), DatasetError);
}
