// The operator message: large trimmed text, only Ok, the error sound decision.
#include "forms/ExibeMensagemPadrao.h"
#include "forms/TF_MensagemPadrao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vorna::forms;
using vorna::ui::SoundOutput;

namespace {

// Runs `inspect` on the message while ExibeMensagemPadrao waits, then leaves
// it with `close` (by default a click on Ok).
void whileShown(const std::function<void(TF_MensagemPadrao&)>& inspect,
                const std::function<void(TF_MensagemPadrao&)>& close = {})
{
    // The zero-delay timer queues the check so that it runs inside the modal loop that the
    // following ExibeMensagemPadrao call starts. whileShown must therefore be called before that
    // blocking call.
    QTimer::singleShot(0, [inspect, close] {
        // The test holds no pointer to the message, so it is found as the active modal widget.
        auto* dialog = qobject_cast<TF_MensagemPadrao*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no message on screen";
            // Any other modal widget is closed so that the blocking call returns and the test does
            // not hang.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // Waiting for activation lets later clicks and key presses reach the dialog; on failure,
        // done(mrNone) ends the modal loop.
        if (!QTest::qWaitForWindowActive(dialog)) {
            ADD_FAILURE() << "the message never became active";
            dialog->done(mrNone);
            return;
        }
        inspect(*dialog);
        // A close supplied by the caller replaces the default Ok click and must end the dialog
        // itself, or the blocking call never returns.
        if (close)
            close(*dialog);
        else
            QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
}

class MensagemPadraoTest : public ::testing::Test {
protected:
    // Each test gets an empty temporary sound folder through VORNA_SOUND_DIR, so Erro.wav exists
    // only where a test writes it.
    void SetUp() override
    {
        ASSERT_TRUE(soundDir.isValid());
        qputenv("VORNA_SOUND_DIR", soundDir.path().toUtf8());
    }
    // Unsetting the variable keeps later tests from pointing at the folder that is deleted with
    // the fixture.
    void TearDown() override { qunsetenv("VORNA_SOUND_DIR"); }

    QTemporaryDir soundDir;
};

TEST_F(MensagemPadraoTest, ShowsTrimmedTextInLargeTypeWithOnlyOk)
{
    // QPointer turns null when the dialog is destroyed, and the check after the call relies on
    // that.
    QPointer<TF_MensagemPadrao> seen;
    whileShown([&seen](TF_MensagemPadrao& d) {
        seen = &d;
        // The leading spaces and the trailing newline and space of the argument are gone.
        EXPECT_EQ(d.lblMsg->text(), "Peso fora dos limites da caixa!");
        // The second argument, 24, becomes the label's point size.
        EXPECT_EQ(d.lblMsg->font().pointSize(), 24);
        EXPECT_TRUE(d.lblMsg->wordWrap());
        EXPECT_TRUE(d.btnOk->isVisible());
        EXPECT_FALSE(d.btnSim->isVisible());
        EXPECT_FALSE(d.btnNao->isVisible());
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(d.windowTitle(), "Mensagem");
        // A screenshot is saved only when VORNA_SCREENSHOT_DIR is set.
        const QString shots = qEnvironmentVariable("VORNA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            d.grab().save(QDir(shots).filePath("TF_MensagemPadrao.png"));
    });
    ExibeMensagemPadrao("  Peso fora dos limites da caixa!\n ", 24, true);
    EXPECT_TRUE(seen.isNull()); // released after the call
}

TEST_F(MensagemPadraoTest, ErrorSoundComesFromTheSettingOrBeeps)
{
    std::optional<SoundOutput> played;
    QString file;
    const auto record = [&](TF_MensagemPadrao& d) {
        played = d.somTocado();
        file = d.arquivoSomErro();
    };

    whileShown(record);
    ExibeMensagemPadrao("Sem arquivo de som", 12, true);
    EXPECT_EQ(file, QDir(soundDir.path()).filePath("Erro.wav"));
    EXPECT_EQ(played, SoundOutput::Beep);

    // Only four bytes are written; the test expects File because the file is there.
    QFile wav(file);
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.write("RIFF");
    wav.close();
    whileShown(record);
    ExibeMensagemPadrao("Com arquivo de som", 12, true);
    EXPECT_EQ(played, SoundOutput::File);

    whileShown(record);
    // With false as the third argument nothing is played, even though Erro.wav now exists.
    ExibeMensagemPadrao("Sem som", 12, false);
    EXPECT_EQ(played, std::nullopt);
}

TEST_F(MensagemPadraoTest, EnterAnswersOkAndEscDoesNotClose)
{
    bool stillOpenAfterEsc = false;
    whileShown([](TF_MensagemPadrao&) {},
               [&stillOpenAfterEsc](TF_MensagemPadrao& d) {
                   // Keys go to the focused child, since in a real session that widget is the one
                   // that receives them.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                   stillOpenAfterEsc = d.isVisible();
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
               });
    ExibeMensagemPadrao("Confirme", 24, false);
    EXPECT_TRUE(stillOpenAfterEsc);
}

TEST_F(MensagemPadraoTest, QuestionButtonsGiveYesAndNo)
{
    // The form is built directly, without ExibeMensagemPadrao, and Ok is hidden so that only Sim
    // and Nao answer; the same form is then run twice with exec.
    TF_MensagemPadrao form;
    form.btnOk->hide();
    // The form is the timer's context, so the click is dropped if the form is gone.
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.btnNao, Qt::LeftButton); });
    EXPECT_EQ(form.exec(), mrNo);
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.btnSim, Qt::LeftButton); });
    EXPECT_EQ(form.exec(), mrYes);
}

} // namespace
