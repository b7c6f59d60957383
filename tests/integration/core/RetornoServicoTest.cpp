// How a reply of the integration service becomes the call's outcome.
#include "integration/core/TResultado.h"

#include <gtest/gtest.h>

using vorna::integration::avaliaRetorno;
using vorna::integration::TResultado;

namespace {

// Each case feeds one raw reply text to avaliaRetorno, with or without the resolving flag, and
// checks the three fields it fills on the result.
TEST(RetornoServicoTest, RepliesBecomeResultMessageAndSituation)
{
    // The table shows the rules: only a "result" of 1 succeeds, and the flag only changes a
    // success's situation from "Executada" to "Resolvido". A "status" becomes the message, as text
    // even when it is the number 17. "result" 0 without a status leaves the message empty. A
    // missing or null "result", a non-object body or a non-JSON text keeps the whole reply as the
    // message.
    const struct {
        const char* resposta;
        bool resolvendo;
        bool result;
        const char* mensagem;
        const char* situacao;
    } casos[] = {
        {R"({"result":1})", false, true, "", "Executada"},
        {R"({"result":1})", true, true, "", "Resolvido"},
        {R"({"result":1,"status":"Aplicado"})", false, true, "Aplicado", "Executada"},
        {R"({"result":0,"status":"Lote fechado"})", false, false, "Lote fechado", "Falha na Execução"},
        {R"({"result":0,"status":"Lote fechado"})", true, false, "Lote fechado", "Falha na Execução"},
        {R"({"result":0})", false, false, "", "Falha na Execução"},
        {R"({"result":2,"status":17})", false, false, "17", "Falha na Execução"},
        {R"({"result":null,"status":"x"})", false, false, R"({"result":null,"status":"x"})", "Falha na Execução"},
        {R"({"status":"sem result"})", false, false, R"({"status":"sem result"})", "Falha na Execução"},
        {R"([1,2])", false, false, "[1,2]", "Falha na Execução"},
        {"<html>erro", false, false, "<html>erro", "Falha na Execução"},
        {"", false, false, "", "Falha na Execução"},
    };
    for (const auto& c : casos) {
        // A fresh result per case, so no field set by an earlier reply can make a later case pass.
        TResultado r;
        r.jsonRetorno = QString::fromUtf8(c.resposta);
        avaliaRetorno(r, c.resolvendo);
        EXPECT_EQ(r.result, c.result) << c.resposta;
        EXPECT_EQ(r.mensagemRetorno.toStdString(), c.mensagem) << c.resposta;
        EXPECT_EQ(r.situacaoIntegracao.toStdString(), c.situacao) << c.resposta;
    }
}

} // namespace
