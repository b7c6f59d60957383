/* The OPC client library's interface as the automated line calls it: a
 * connection to an OPC server, one group, items added by name, values read
 * and written. The exports carry undecorated names: the plant's Windows
 * library exports "_ConnectOPC@12" and the like (a leading underscore, an "@"
 * and the bytes of the arguments), which an ELF symbol cannot carry, so each
 * name here is that name without the underscore and without the "@" part.
 *
 * This build stands in for the plant's library: it reaches a PLC simulator
 * over TCP at VORNA_PLC_ADDRESS ("host:port"; default 127.0.0.1:9097). */
#ifndef VORNA_WTCLIENT_H
#define VORNA_WTCLIENT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A value as the server gives it: text always, the integer too when the
 * text is one. */
enum { WT_VAZIO = 0, WT_INTEIRO = 1, WT_TEXTO = 2 };
#define WT_TAMANHO_TEXTO 128
typedef struct WtValor {
    int32_t tipo;
    int64_t inteiro;
    char texto[WT_TAMANHO_TEXTO];
} WtValor;

/* 100-nanosecond intervals since 1 January 1601, as Windows counts them. */
typedef struct WtDataHora {
    uint32_t baixa;
    uint32_t alta;
} WtDataHora;

/* OPC quality: 192 good, 0 bad. */
typedef uint16_t WtQualidade;
#define WT_QUALIDADE_BOA 192

/* Connection handle, or -1 when the server cannot be reached. */
int32_t ConnectOPC(const char* maquina, const char* servidor, int32_t buffering);
/* Group handle, or -1. */
int32_t AddOPCGroup(int32_t conexao, const char* grupo, int32_t* taxa, float* banda);
/* Items the server offers, or -1. */
int32_t NumberOfOPCItems(int32_t conexao);
/* 0, the item's name in nome (at most tamanho bytes with the terminator), or -1. */
int32_t GetOPCItemName(int32_t conexao, int32_t indice, char* nome, int32_t tamanho);
/* Item handle, or -1 when the server has no such item. */
int32_t AddOPCItem(int32_t conexao, int32_t grupo, const char* item);
/* 0 with the value, time stamp and quality written; -1 when the item cannot be read. */
int32_t ReadOPCItem(int32_t conexao, int32_t grupo, int32_t item, WtValor* valor, WtDataHora* quando,
                    WtQualidade* qualidade);
/* Days since 30 December 1899 with their fraction; 0, or -1 on a null pointer. */
int32_t ConvertFileTimeToVBDate(const WtDataHora* quando, double* data);
/* 0, or -1 when the value was not written. */
int32_t WriteOPCItem(int32_t conexao, int32_t grupo, int32_t item, const WtValor* valor, int32_t reservado);
int32_t RemoveOPCItem(int32_t conexao, int32_t grupo, int32_t item);
int32_t RemoveOPCGroup(int32_t conexao, int32_t grupo);
int32_t DisconnectOPC(int32_t conexao);

#ifdef __cplusplus
}
#endif

#endif
