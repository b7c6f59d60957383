#include "station/TF_ImpressaoEtiquetasMensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorna::station {

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetasMensagem"));
    setWindowFlag(Qt::FramelessWindowHint);
    setCentredOnScreen(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setWordWrap(true);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setMinimumSize(560, 160);
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton3 = new QPushButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton3);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Panel1, 1);
    layout->addLayout(botoes);
    const auto responde = [this](int valor, int modal) {
        resultado = valor;
        done(modal);
    };
    connect(SpeedButton1, &QPushButton::clicked, this, [responde] { responde(1, QDialog::Accepted); });
    connect(SpeedButton2, &QPushButton::clicked, this, [responde] { responde(6, 6); });
    connect(SpeedButton3, &QPushButton::clicked, this, [responde] { responde(7, 7); });
    TF_ImpressaoEtiquetasMensagem::retranslateUi();
}

void TF_ImpressaoEtiquetasMensagem::retranslateUi()
{
    SpeedButton1->setText(tr("&OK"));
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton3->setText(tr("&Não"));
}

void TF_ImpressaoEtiquetasMensagem::mostraOk(const QString& texto, int tamanhoFonte)
{
    QFont fonte = Panel1->font();
    fonte.setPointSize(tamanhoFonte);
    Panel1->setFont(fonte);
    Panel1->setText(texto);
    SpeedButton1->show();
    SpeedButton2->hide();
    SpeedButton3->hide();
    resultado = 0;
    exec();
}

} // namespace vorna::station
