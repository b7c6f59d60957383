#include "DbFixture.h"

#include "platform/db/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

using namespace vorna::db;

namespace {

class DatasetTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        session->exec("drop table if exists produto");
        session->exec("create table produto (id int primary key, nome varchar(30) not null, peso numeric(10,3))");
        session->exec("insert into produto values (1,'Alcatra',10.5),(2,'Picanha',null),(3,'Costela',7),"
                      "(4,'alcatra fatiada',1.25)");
    }

    static std::string table()
    {
        return db().scalar("select string_agg(id || ':' || nome || ':' || coalesce(peso::text,'-'), ' ' "
                           "order by id) from produto");
    }

    // Update statements keyed by the old id, as the registers write them.
    static void fillUpdates(UpdateSql& upd)
    {
        upd.insertSql() << "insert into produto (id, nome, peso) values (:ID, :NOME, :PESO)";
        upd.modifySql() << "update produto set id = :ID, nome = :NOME, peso = :PESO"
                        << "where id = :OLD_ID";
        upd.deleteSql() << "delete from produto where id = :OLD_ID";
    }

    void openAll(Query& q)
    {
        q.setName("Q_Produto");
        q.sql() << "select id, nome, peso from produto order by id";
        q.open();
    }
};

TEST_F(DatasetTest, NavigationFollowsBofEofRules)
{
    Query q;
    openAll(q);
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.recNo(), 1);
    std::vector<int> seen;
    while (!q.eof()) {
        seen.push_back(q.fieldByName("ID").asInteger());
        q.next();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(q.recNo(), 4); // stays on the last record
    q.prior();
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_EQ(q.moveBy(-10), -2);
    EXPECT_TRUE(q.bof());
    q.last();
    EXPECT_TRUE(q.eof());
    q.setRecNo(2);
    EXPECT_EQ(q.fieldByName("nome").asString(), "Picanha");
    EXPECT_TRUE(q.fieldByName("peso").isNull());

    try {
        q.fieldByName("naoexiste");
        FAIL() << "no exception";
    } catch (const DatasetError& e) {
        EXPECT_NE(std::string(e.what()).find("naoexiste"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Q_Produto"), std::string::npos);
    }

    Query empty;
    empty.sql() << "select id from produto where id < 0";
    empty.open();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recNo(), 0);
    EXPECT_THROW(empty.deleteRecord(), DatasetError);
}

TEST_F(DatasetTest, LocateByOneOrSeveralFieldsWithOptions)
{
    Query q;
    openAll(q);
    EXPECT_TRUE(q.locate("nome", QString("Costela")));
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3);
    EXPECT_FALSE(q.locate("nome", QString("costela")));
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3); // unchanged on a miss
    EXPECT_TRUE(q.locate("nome", QString("ALCATRA F"), {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(q.fieldByName("id").asInteger(), 4);
    EXPECT_TRUE(q.locate("id;nome", {2, QString("Picanha")}));
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_TRUE(q.locate("peso", QVariant())); // NULL matches NULL
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_TRUE(q.locate("id", QString("3"))); // converted to the field's type
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_TRUE(q.locate("peso", 1.25));
    EXPECT_EQ(q.recNo(), 4);
}

TEST_F(DatasetTest, StatesEventsAndMemoryOnlyEditing)
{
    Query q;
    std::vector<std::string> log;
    q.beforeEdit = [&](Dataset&) { log.push_back("beforeEdit"); };
    q.onNewRecord = [&](Dataset& d) {
        log.push_back("onNewRecord");
        d.fieldByName("peso").setAsFloat(0);
    };
    q.beforePost = [&](Dataset& d) {
        log.push_back("beforePost");
        if (d.fieldByName("nome").asString() == "recusar")
            throw Abort();
    };
    q.afterScroll = [&](Dataset&) { log.push_back("afterScroll"); };
    openAll(q);
    EXPECT_EQ(q.state(), DatasetState::Browse);
    EXPECT_THROW(q.fieldByName("nome").setAsString("x"), DatasetError);

    q.edit();
    EXPECT_EQ(q.state(), DatasetState::Edit);
    q.fieldByName("nome").setAsString("Alcatra Nobre");
    EXPECT_EQ(q.fieldByName("nome").oldValue().toString(), "Alcatra");
    q.cancel();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Alcatra");

    q.append();
    EXPECT_EQ(q.state(), DatasetState::Insert);
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.fieldByName("peso").asFloat(), 0.0);
    EXPECT_FALSE(q.fieldByName("peso").isNull());
    q.fieldByName("id").setAsInteger(5);
    q.fieldByName("nome").setAsString("recusar");
    EXPECT_THROW(q.post(), Abort);
    EXPECT_EQ(q.state(), DatasetState::Insert); // nothing changed
    q.fieldByName("nome").setAsString("Fraldinha");
    q.post();
    EXPECT_EQ(q.state(), DatasetState::Browse);
    EXPECT_EQ(q.recordCount(), 5);

    // Moving away posts a modified record.
    q.first();
    q.edit();
    q.fieldByName("peso").setValue(QString("11.5"));
    q.next();
    q.first();
    EXPECT_DOUBLE_EQ(q.fieldByName("peso").asFloat(), 11.5);

    q.setRecNo(2);
    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3);
    EXPECT_EQ(table(), "1:Alcatra:10.500 2:Picanha:- 3:Costela:7.000 4:alcatra fatiada:1.250"); // memory only

    EXPECT_THROW(q.fieldByName("id").setValue(QString("abc")), DatasetError);
    EXPECT_NE(std::find(log.begin(), log.end(), "onNewRecord"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "afterScroll"), log.end());

    q.beforeEdit = [](Dataset&) { throw Abort(); };
    EXPECT_THROW(q.edit(), Abort);
    EXPECT_EQ(q.state(), DatasetState::Browse);
}

TEST_F(DatasetTest, CalculatedFieldsFollowTheRecord)
{
    Query q;
    q.addCalculatedField("peso_g", FieldType::Float);
    q.onCalcFields = [](Dataset& d) { d.fieldByName("peso_g").setAsFloat(d.fieldByName("peso").asFloat() * 1000); };
    openAll(q);
    EXPECT_DOUBLE_EQ(q.fieldByName("peso_g").asFloat(), 10500);
    EXPECT_TRUE(q.fieldByName("peso_g").isCalculated());
    q.last();
    EXPECT_DOUBLE_EQ(q.fieldByName("peso_g").asFloat(), 1250);
    q.edit();
    q.fieldByName("peso").setAsFloat(2);
    EXPECT_DOUBLE_EQ(q.fieldByName("peso_g").asFloat(), 2000);
}

TEST_F(DatasetTest, ParametersKeepTheirValuesAcrossSqlChanges)
{
    Query q;
    q.sql() << "select nome from produto where id = :id";
    q.paramByName("ID").setAsInteger(3);
    q.open();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Costela");
    q.sql().append("and nome like :padrao");
    EXPECT_FALSE(q.isActive()); // changing the text closed it
    EXPECT_EQ(q.paramCount(), 2);
    EXPECT_THROW(q.open(), ParameterError);
    q.paramByName("padrao").setAsString("C%");
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(DatasetTest, UpdateObjectWritesAtOnceWithoutCachedUpdates)
{
    Query q;
    UpdateSql upd;
    fillUpdates(upd);
    q.setUpdateObject(&upd);
    openAll(q);
    q.edit();
    q.fieldByName("nome").setAsString("Alcatra Nobre");
    q.post();
    EXPECT_EQ(table(), "1:Alcatra Nobre:10.500 2:Picanha:- 3:Costela:7.000 4:alcatra fatiada:1.250");

    // A rejected record stays in Insert so the user can fix it.
    q.append();
    q.fieldByName("id").setAsInteger(3);
    q.fieldByName("nome").setAsString("Duplicada");
    EXPECT_THROW(q.post(), ConstraintViolation);
    EXPECT_EQ(q.state(), DatasetState::Insert);
    q.fieldByName("id").setAsInteger(9);
    q.post();
    q.setRecNo(2);
    q.deleteRecord();
    EXPECT_EQ(table(), "1:Alcatra Nobre:10.500 3:Costela:7.000 4:alcatra fatiada:1.250 9:Duplicada:-");

    // Someone else removed the record: the update touches no row and says so.
    db().exec("delete from produto where id = 3");
    q.locate("id", 3);
    q.edit();
    q.fieldByName("peso").setAsFloat(1);
    EXPECT_THROW(q.post(), DatasetError);
}

TEST_F(DatasetTest, CachedUpdatesApplyInOneTransaction)
{
    Query q;
    UpdateSql upd;
    fillUpdates(upd);
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    openAll(q);
    q.edit();
    q.fieldByName("id").setAsInteger(10); // key change: modify finds the row by OLD_ID
    q.post();
    q.append();
    q.fieldByName("id").setAsInteger(5);
    q.fieldByName("nome").setAsString("Maminha");
    q.post();
    q.locate("id", 2);
    q.deleteRecord();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(table(), "1:Alcatra:10.500 2:Picanha:- 3:Costela:7.000 4:alcatra fatiada:1.250");
    q.applyUpdates();
    EXPECT_EQ(table(), "3:Costela:7.000 4:alcatra fatiada:1.250 5:Maminha:- 10:Alcatra:10.500");
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    q.applyUpdates(); // nothing left to write
    EXPECT_EQ(table(), "3:Costela:7.000 4:alcatra fatiada:1.250 5:Maminha:- 10:Alcatra:10.500");
}

TEST_F(DatasetTest, FailingApplyWritesNothingAndKeepsTheCacheForARetry)
{
    Query q;
    UpdateSql upd;
    fillUpdates(upd);
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    openAll(q);
    q.edit();
    q.fieldByName("nome").setAsString("Alcatra Nobre");
    q.post();
    q.append();
    q.fieldByName("id").setAsInteger(6);
    q.fieldByName("nome").setAsString("Cupim");
    q.post();
    q.append();
    q.fieldByName("id").setAsInteger(3); // violates the primary key
    q.fieldByName("nome").setAsString("Duplicada");
    q.post();
    const std::string before = table();
    EXPECT_THROW(q.applyUpdates(), ConstraintViolation);
    EXPECT_EQ(table(), before);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.recordCount(), 6);

    // The user fixes the record and applies again, inside a transaction of the caller.
    ASSERT_TRUE(q.locate("nome", QString("Duplicada")));
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Inserted);
    q.edit();
    q.fieldByName("id").setAsInteger(7);
    q.post();
    {
        Transaction t(*session);
        q.applyUpdates();
        EXPECT_EQ(table(), before); // not committed yet
        t.commit();
    }
    q.commitUpdates();
    EXPECT_EQ(table(),
              "1:Alcatra Nobre:10.500 2:Picanha:- 3:Costela:7.000 4:alcatra fatiada:1.250 6:Cupim:- 7:Duplicada:-");
}

TEST_F(DatasetTest, CancelUpdatesRestoresTheFetchedRecords)
{
    Query q;
    UpdateSql upd;
    fillUpdates(upd);
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    openAll(q);
    q.edit();
    q.fieldByName("nome").setAsString("mudado");
    q.post();
    q.append();
    q.fieldByName("id").setAsInteger(8);
    q.fieldByName("nome").setAsString("novo");
    q.post();
    q.locate("id", 3);
    q.deleteRecord();
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_TRUE(q.locate("nome", QString("Alcatra")));
    EXPECT_TRUE(q.locate("id", 3));
    EXPECT_FALSE(q.locate("id", 8));
}

TEST_F(DatasetTest, RefreshKeepsThePositionByKey)
{
    Query q;
    q.setKeyFields("id");
    openAll(q);
    q.locate("id", 3);
    session->exec("insert into produto values (0, 'Primeiro', 1)");
    q.refresh();
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3);
    EXPECT_EQ(q.recNo(), 4);
}

TEST_F(DatasetTest, OpenOfAStatementWithoutRowsFails)
{
    Query q;
    q.sql() << "update produto set peso = peso";
    EXPECT_THROW(q.open(), DatasetError);
    EXPECT_FALSE(q.isActive());
    q.execSql();
    EXPECT_EQ(q.rowsAffected(), 4);
}

} // namespace
