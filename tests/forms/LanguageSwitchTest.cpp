// Language numbers switch open and new forms between Portuguese, Spanish and English.
#include "forms/core/LanguageSwitch.h"
#include "devices/RotinasPeriferico.h"
#include "forms/TCF_Login.h"
#include "forms/TF_MensagemPadrao.h"
#include "forms/TF_Single_Form5.h"
#include "labels/AvisoImpressao.h"
#include "labels/ErroImpressora.h"
#include "labels/SaidaImpressora.h"
#include "labels/ValidacaoEtiqueta.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::forms;

namespace {

// A later screen: its own caption on top of the base texts.
class CaptionedForm final : public TF_Single_Form5 {
public:
    // In the constructor the virtual call reaches only the base version, so the override is called
    // directly. retranslations is therefore 1 once construction ends.
    CaptionedForm() { CaptionedForm::retranslateUi(); }
    int retranslations = 0;

protected:
    void retranslateUi() override
    {
        TF_Single_Form5::retranslateUi();
        ++retranslations;
    }
};

QString text(QWidget& form, const char* name)
{
    // A label is looked up first, then any button with that object name. A missing control records
    // a failure and returns an empty string, so the comparison fails as well.
    if (auto* label = form.findChild<QLabel*>(name))
        return label->text();
    if (auto* button = form.findChild<QAbstractButton*>(name))
        return button->text();
    ADD_FAILURE() << "no control " << name;
    return {};
}

TEST(LanguageSwitch, OpenFormsFollowTheActiveLanguage)
{
    LanguageSwitch dispatcher;
    // The dispatcher starts in Portuguese.
    EXPECT_EQ(dispatcher.activeLanguage(), LanguageSwitch::Portuguese);
    TCF_Login login;
    login.show();

    struct Expected {
        int language;
        const char* user;
        const char* password;
        const char* prompt;
        const char* cancel;
    };
    // The login form is already open. Each switch has to retranslate it in place, and the last
    // row, 1, brings it back to Portuguese.
    const Expected table[] = {
        {2, "Usuario", "Contraseña", "Introduzca el nombre y la contraseña del usuario", "&Cancelar"},
        {3, "User", "Password", "Enter the user name and password", "&Cancel"},
        {1, "Usuário", "Senha", "Digite o nome e a Senha do Usuário", "&Cancela"},
    };
    for (const Expected& e : table) {
        dispatcher.setActiveLanguage(e.language);
        EXPECT_EQ(dispatcher.activeLanguage(), e.language);
        EXPECT_EQ(text(login, "Label2"), QString::fromUtf8(e.user));
        EXPECT_EQ(text(login, "Label3"), QString::fromUtf8(e.password));
        EXPECT_EQ(text(login, "Label1"), QString::fromUtf8(e.prompt));
        EXPECT_EQ(text(login, "SpeedButton1"), QString::fromUtf8(e.cancel));
    }
}

TEST(LanguageSwitch, NewFormsComeUpInSpanish)
{
    LanguageSwitch dispatcher;
    // Forms built after the switch come up directly in Spanish.
    dispatcher.setActiveLanguage(LanguageSwitch::Spanish);
    TF_MensagemPadrao message;
    EXPECT_EQ(message.windowTitle(), "Mensaje");
    EXPECT_EQ(text(message, "btnSim"), QString::fromUtf8("&Sí"));
    TF_Single_Form5 single;
    EXPECT_EQ(text(single, "B_Sair"), "&Salir");
    EXPECT_EQ(single.findChild<QToolButton*>("B_Sair")->toolTip(), "Cerrar la pantalla");
}

// Texts of the routines below the screens (devices, label engine) follow too.
TEST(LanguageSwitch, DeviceWarningsFollowTheActiveLanguage)
{
    LanguageSwitch dispatcher;
    const struct {
        LanguageSwitch::Language language;
        const char* titulo;
        const char* porta;
    } cases[] = {
        {LanguageSwitch::Spanish, ".:: Advertencia ::.",
         "El puerto de comunicación configurado \"COM7\" no existe o no está disponible."},
        {LanguageSwitch::English, ".:: Warning ::.",
         "The configured communication port \"COM7\" does not exist or is unavailable."},
        {LanguageSwitch::Portuguese, ".:: Advertência ::.",
         "Porta de Comunicação parametrizada \"COM7\" não existe ou está indisponível."},
    };
    for (const auto& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        // These device routines produce their text in the language active when they are called.
        EXPECT_EQ(vorna::devices::tituloAdvertencia(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(vorna::devices::avisoPortaInexistente(QStringLiteral("COM7")), QString::fromUtf8(c.porta));
    }
}

// Silences the message display, so the printer output reports the failure only through the thrown
// ErroImpressora.
class SemAviso final : public vorna::labels::AvisoImpressao {
public:
    void mostraMensagem(const QString&, int, bool) override {}
};

// The message of a label sent to a port that cannot be opened.
QString avisoDaPortaAusente()
{
    SemAviso aviso;
    vorna::labels::SaidaImpressora saida(aviso);
    try {
        saida.EnviaTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("PORTA_AUSENTE"));
    } catch (const vorna::labels::ErroImpressora& e) {
        return e.mensagem();
    }
    // If nothing is thrown, this marker matches none of the expected texts.
    return QStringLiteral("<no failure>");
}

TEST(LanguageSwitch, LabelMessagesFollowTheActiveLanguage)
{
    LanguageSwitch dispatcher;
    const struct {
        LanguageSwitch::Language language;
        const char* minimo;
        const char* porta;
    } cases[] = {
        {LanguageSwitch::Spanish, "¡Cantidad inferior a la cantidad mínima exigida para cada caja!\r( Mínimo: 12 )",
         "¡Problemas al abrir la conexión con el puerto PORTA_AUSENTE de la impresora !"},
        {LanguageSwitch::English, "Quantity below the minimum required for each box!\r( Minimum: 12 )",
         "Problems opening the connection to printer port PORTA_AUSENTE !"},
        {LanguageSwitch::Portuguese, "Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 12 )",
         "Problemas ao abrir conexão com a porta PORTA_AUSENTE da impressora !"},
    };
    for (const auto& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(vorna::labels::ValidacaoEtiqueta::mensagemQuantidadeMinima(12), QString::fromUtf8(c.minimo));
        EXPECT_EQ(avisoDaPortaAusente(), QString::fromUtf8(c.porta));
    }
}

TEST(LanguageSwitch, DerivedFormsGetTheHook)
{
    LanguageSwitch dispatcher;
    CaptionedForm form;
    form.show();
    // The count is read after construction. One switch must then add exactly one call of the
    // override, besides changing the base texts.
    const int before = form.retranslations;
    dispatcher.setActiveLanguage(LanguageSwitch::English);
    EXPECT_EQ(form.retranslations, before + 1);
    EXPECT_EQ(text(form, "B_Sair"), "E&xit");
    EXPECT_EQ(form.windowTitle(), "<Insert a title>");
}

TEST(LanguageSwitch, UnknownNumbersMeanPortuguese)
{
    LanguageSwitch dispatcher;
    dispatcher.setActiveLanguage(LanguageSwitch::Spanish);
    // Spanish is set before each wrong number, so the fall back to Portuguese can be seen. A
    // message form built afterwards also comes up in Portuguese.
    for (int wrong : {0, 4, -1}) {
        dispatcher.setActiveLanguage(LanguageSwitch::Spanish);
        dispatcher.setActiveLanguage(wrong);
        EXPECT_EQ(dispatcher.activeLanguage(), LanguageSwitch::Portuguese) << wrong;
        TF_MensagemPadrao message;
        EXPECT_EQ(message.windowTitle(), "Mensagem") << wrong;
    }
    EXPECT_EQ(LanguageSwitch::languageName(2), "Spanish");
}

} // namespace
