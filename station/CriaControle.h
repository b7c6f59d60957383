#pragma once

#include "platform/db/DataSource.h"
#include "platform/ui/DBLookupComboBox.h"

#include <QString>
#include <QWidget>

namespace vorna::station {

// A control of the station's screens, named as tests and translations find it.
template <class W> W* cria(QWidget* pai, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A named lookup combo listing `lista`: `texto` shown for each row, `chave` its key.
inline vorna::ui::DBLookupComboBox* combo(QWidget* pai, const char* nome, vorna::db::DataSource* lista,
                                          const char* chave, const char* texto)
{
    auto* c = cria<vorna::ui::DBLookupComboBox>(pai, nome);
    c->setListSource(lista);
    c->setKeyField(QString::fromLatin1(chave));
    c->setListField(QString::fromLatin1(texto));
    return c;
}

} // namespace vorna::station
