/* Stand-in for the plant's OPC client library: every call is one line to the
 * PLC simulator (tools/plc-sim) and one line back, "OK ..." or "ERR ...".
 * Each connection handle is a TCP connection of its own; calls on one handle
 * are serialised, and a silent simulator fails a call after two seconds. */
#include "wtclient.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

/* Slots in the handle table: a handle from ConnectOPC is an index below this, so at most 16
   connections are open at once. */
#define WT_CONEXOES 16
/* Longest line, terminator included; an answer that does not fit closes its connection. */
#define WT_LINHA 512

/* One slot: fd owns the socket, and recebido keeps bytes read beyond the last answer so that the
   next call on the handle starts from them; tamanho counts them. */
typedef struct Conexao {
    int fd; /* -1: free */
    char recebido[WT_LINHA];
    size_t tamanho;
} Conexao;

/* Every slot starts free, with no socket and nothing buffered. */
static Conexao g_conexoes[WT_CONEXOES] = {
    [0 ... WT_CONEXOES - 1] = {-1, {0}, 0},
};
/* One lock for the table and for every exchange on a socket, so a request and its answer are never
   interleaved with another thread's. */
static pthread_mutex_t g_trava = PTHREAD_MUTEX_INITIALIZER;

/* The simulator's address: VORNA_PLC_ADDRESS, else the machine named by the
 * caller, else this one; port 9097 unless given. */
static void endereco(const char* maquina, char* host, size_t tamanhoHost, char* porta, size_t tamanhoPorta)
{
    const char* ambiente = getenv("VORNA_PLC_ADDRESS");
    const char* origem = (ambiente && *ambiente) ? ambiente : ((maquina && *maquina) ? maquina : "127.0.0.1");
    /* The last colon splits host from port, so "plc:9100" gives host "plc" and port "9100"; with
       no colon the whole text is the host. */
    const char* doisPontos = strrchr(origem, ':');
    size_t n = doisPontos ? (size_t)(doisPontos - origem) : strlen(origem);
    /* A host longer than the buffer is cut to fit, keeping room for the terminator. */
    if (n >= tamanhoHost)
        n = tamanhoHost - 1;
    memcpy(host, origem, n);
    host[n] = '\0';
    snprintf(porta, tamanhoPorta, "%s", doisPontos ? doisPontos + 1 : "9097");
}

static int conecta(const char* maquina)
{
    char host[256];
    char porta[32];
    endereco(maquina, host, sizeof host, porta, sizeof porta);
    struct addrinfo dica;
    memset(&dica, 0, sizeof dica);
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    struct addrinfo* lista = NULL;
    if (getaddrinfo(host, porta, &dica, &lista) != 0)
        return -1;
    int fd = -1;
    /* Each resolved address is tried in turn; the loop stops at the first that connects. */
    for (struct addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(lista);
    if (fd < 0)
        return -1;
    /* The two-second send and receive timeouts make send and recv in pedido fail rather than wait
       on a silent simulator; TCP_NODELAY sends each short line at once. */
    struct timeval prazo = {2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &prazo, sizeof prazo);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &prazo, sizeof prazo);
    int um = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    return fd;
}

static void fecha(Conexao* c)
{
    if (c->fd >= 0)
        close(c->fd);
    c->fd = -1;
    /* Buffered bytes are dropped too, so a slot taken again by ConnectOPC starts empty. */
    c->tamanho = 0;
}

/* Sends one request line and reads the answer's text after "OK " into
 * resposta. 0 on "OK"; -1 on "ERR", a broken or silent connection (which is
 * then closed: every later call on the handle fails). */
static int pedido(Conexao* c, const char* linha, char* resposta, size_t tamanhoResposta)
{
    if (c->fd < 0)
        return -1;
    char saida[WT_LINHA + 2];
    int n = snprintf(saida, sizeof saida, "%s\n", linha);
    /* A result at or above the buffer size means the line and its newline did not fit, and nothing
       is sent. */
    if (n <= 0 || (size_t)n >= sizeof saida)
        return -1;
    for (int enviado = 0; enviado < n;) {
        /* send may take part of the line, hence the loop; MSG_NOSIGNAL turns a dropped peer into
           an error return instead of SIGPIPE. */
        ssize_t r = send(c->fd, saida + enviado, (size_t)(n - enviado), MSG_NOSIGNAL);
        if (r <= 0) {
            fecha(c);
            return -1;
        }
        enviado += (int)r;
    }
    for (;;) {
        /* An answer already buffered by an earlier recv is used before reading more. */
        char* fim = memchr(c->recebido, '\n', c->tamanho);
        if (fim) {
            *fim = '\0';
            const int ok = strncmp(c->recebido, "OK", 2) == 0;
            if (resposta && tamanhoResposta > 0) {
                /* "OK 7" gives "7"; "OK" alone gives ""; an "ERR ..." line leaves resposta empty. */
                const char* texto = c->recebido[2] == ' ' ? c->recebido + 3 : c->recebido + 2;
                snprintf(resposta, tamanhoResposta, "%s", ok ? texto : "");
            }
            /* Only the answer line and its newline are removed; any bytes after it wait for the
               next call. */
            const size_t consumido = (size_t)(fim - c->recebido) + 1;
            memmove(c->recebido, fim + 1, c->tamanho - consumido);
            c->tamanho -= consumido;
            return ok ? 0 : -1;
        }
        /* The buffer holds 511 bytes with no newline, so the answer cannot fit. */
        if (c->tamanho >= sizeof c->recebido - 1) {
            fecha(c);
            return -1;
        }
        ssize_t r = recv(c->fd, c->recebido + c->tamanho, sizeof c->recebido - 1 - c->tamanho, 0);
        if (r <= 0) {
            fecha(c);
            return -1;
        }
        c->tamanho += (size_t)r;
    }
}

/* A name or value as one line: line ends become spaces. */
static void umaLinha(char* texto)
{
    for (char* p = texto; *p; ++p)
        if (*p == '\n' || *p == '\r')
            *p = ' ';
}

/* Runs a request on a connection handle under the library's lock. */
static int chamada(int32_t conexao, char* linha, char* resposta, size_t tamanhoResposta)
{
    if (conexao < 0 || conexao >= WT_CONEXOES)
        return -1;
    /* A line end inside a name or value would split the request in two and leave an extra answer
       to be read as the next call's. */
    umaLinha(linha);
    pthread_mutex_lock(&g_trava);
    const int r = pedido(&g_conexoes[conexao], linha, resposta, tamanhoResposta);
    pthread_mutex_unlock(&g_trava);
    return r;
}

/* Decimal text to int32_t: -1 when there are no digits or the value is out of range; digits
   followed by other text still count, so "12x" gives 12. */
static int32_t numero(const char* texto)
{
    char* fim = NULL;
    errno = 0;
    const long v = strtol(texto, &fim, 10);
    if (errno != 0 || fim == texto || v < INT32_MIN || v > INT32_MAX)
        return -1;
    return (int32_t)v;
}

int32_t ConnectOPC(const char* maquina, const char* servidor, int32_t buffering)
{
    (void)buffering;
    if (!servidor)
        return -1;
    /* The connection is made before the lock is taken, so a slow lookup or connect does not hold
       up calls on other handles. */
    const int fd = conecta(maquina);
    if (fd < 0)
        return -1;
    pthread_mutex_lock(&g_trava);
    int32_t livre = -1;
    for (int32_t i = 0; i < WT_CONEXOES && livre < 0; ++i)
        if (g_conexoes[i].fd < 0)
            livre = i;
    /* Every slot is busy: the new socket is closed and no handle is given. */
    if (livre < 0) {
        pthread_mutex_unlock(&g_trava);
        close(fd);
        return -1;
    }
    g_conexoes[livre].fd = fd;
    g_conexoes[livre].tamanho = 0;
    char linha[WT_LINHA];
    /* The server name is cut to 100 characters. */
    snprintf(linha, sizeof linha, "CONNECT %.100s", servidor);
    umaLinha(linha);
    const int r = pedido(&g_conexoes[livre], linha, NULL, 0);
    /* A refused CONNECT frees the slot again. */
    if (r != 0)
        fecha(&g_conexoes[livre]);
    pthread_mutex_unlock(&g_trava);
    return r == 0 ? livre : -1;
}

int32_t AddOPCGroup(int32_t conexao, const char* grupo, int32_t* taxa, float* banda)
{
    char linha[WT_LINHA];
    char resposta[WT_LINHA];
    /* A null rate or deadband is sent as 0; the group handle is the number after "OK". */
    snprintf(linha, sizeof linha, "GROUP %d %g %.100s", taxa ? *taxa : 0, banda ? (double)*banda : 0.0,
             grupo ? grupo : "");
    if (chamada(conexao, linha, resposta, sizeof resposta) != 0)
        return -1;
    return numero(resposta);
}

int32_t NumberOfOPCItems(int32_t conexao)
{
    char linha[] = "COUNT";
    char resposta[WT_LINHA];
    if (chamada(conexao, linha, resposta, sizeof resposta) != 0)
        return -1;
    return numero(resposta);
}

int32_t GetOPCItemName(int32_t conexao, int32_t indice, char* nome, int32_t tamanho)
{
    if (!nome || tamanho <= 0)
        return -1;
    /* nome is left empty when the call fails. */
    nome[0] = '\0';
    char linha[WT_LINHA];
    char resposta[WT_LINHA];
    snprintf(linha, sizeof linha, "NAME %d", indice);
    if (chamada(conexao, linha, resposta, sizeof resposta) != 0)
        return -1;
    /* The name is cut to tamanho - 1 bytes. */
    snprintf(nome, (size_t)tamanho, "%s", resposta);
    return 0;
}

int32_t AddOPCItem(int32_t conexao, int32_t grupo, const char* item)
{
    char linha[WT_LINHA];
    char resposta[WT_LINHA];
    snprintf(linha, sizeof linha, "ADD %d %.100s", grupo, item ? item : "");
    if (chamada(conexao, linha, resposta, sizeof resposta) != 0)
        return -1;
    return numero(resposta);
}

static void agora(WtDataHora* quando)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    /* 11644473600 seconds from 1601 to 1970. */
    const uint64_t intervalos = ((uint64_t)t.tv_sec + 11644473600ULL) * 10000000ULL + (uint64_t)t.tv_nsec / 100U;
    /* The 64-bit count is split into its low and high 32 bits, as WtDataHora holds it. */
    quando->baixa = (uint32_t)(intervalos & 0xffffffffU);
    quando->alta = (uint32_t)(intervalos >> 32);
}

int32_t ReadOPCItem(int32_t conexao, int32_t grupo, int32_t item, WtValor* valor, WtDataHora* quando,
                    WtQualidade* qualidade)
{
    char linha[WT_LINHA];
    char resposta[WT_LINHA];
    snprintf(linha, sizeof linha, "READ %d %d", grupo, item);
    const int r = chamada(conexao, linha, resposta, sizeof resposta);
    /* Quality and time stamp are written even when the read fails: quality 0 with the current
       time. */
    if (qualidade)
        *qualidade = r == 0 ? WT_QUALIDADE_BOA : 0;
    if (quando)
        agora(quando);
    if (r != 0)
        return -1;
    if (valor) {
        memset(valor, 0, sizeof *valor);
        /* The text is always kept, cut to 127 characters. */
        snprintf(valor->texto, sizeof valor->texto, "%.*s", WT_TAMANHO_TEXTO - 1, resposta);
        char* fim = NULL;
        errno = 0;
        const long long v = strtoll(resposta, &fim, 10);
        /* The whole answer must be an integer: "65" gives WT_INTEIRO 65, "6a" gives WT_TEXTO, and
           "" gives WT_VAZIO. */
        valor->tipo = (resposta[0] && errno == 0 && fim && *fim == '\0') ? WT_INTEIRO : WT_TEXTO;
        valor->inteiro = valor->tipo == WT_INTEIRO ? v : 0;
        if (!resposta[0])
            valor->tipo = WT_VAZIO;
    }
    return 0;
}

int32_t ConvertFileTimeToVBDate(const WtDataHora* quando, double* data)
{
    if (!quando || !data)
        return -1;
    /* A day is 86400 s × 10^7 = 864000000000 intervals; a count of exactly 109205 days gives 0.0. */
    const uint64_t intervalos = ((uint64_t)quando->alta << 32) | quando->baixa;
    /* 109205 days from 1 January 1601 to 30 December 1899. */
    *data = (double)intervalos / 864000000000.0 - 109205.0;
    return 0;
}

int32_t WriteOPCItem(int32_t conexao, int32_t grupo, int32_t item, const WtValor* valor, int32_t reservado)
{
    (void)reservado;
    if (!valor)
        return -1;
    char linha[WT_LINHA];
    /* Integers go as decimal; any other type sends texto as it stands. */
    if (valor->tipo == WT_INTEIRO)
        snprintf(linha, sizeof linha, "WRITE %d %d %lld", grupo, item, (long long)valor->inteiro);
    else
        snprintf(linha, sizeof linha, "WRITE %d %d %.*s", grupo, item, WT_TAMANHO_TEXTO, valor->texto);
    return chamada(conexao, linha, NULL, 0);
}

int32_t RemoveOPCItem(int32_t conexao, int32_t grupo, int32_t item)
{
    char linha[WT_LINHA];
    snprintf(linha, sizeof linha, "REMOVE %d %d", grupo, item);
    return chamada(conexao, linha, NULL, 0);
}

int32_t RemoveOPCGroup(int32_t conexao, int32_t grupo)
{
    char linha[WT_LINHA];
    snprintf(linha, sizeof linha, "UNGROUP %d", grupo);
    return chamada(conexao, linha, NULL, 0);
}

int32_t DisconnectOPC(int32_t conexao)
{
    if (conexao < 0 || conexao >= WT_CONEXOES)
        return -1;
    /* The slot is closed and freed whatever BYE answers, so a later ConnectOPC can reuse the
       handle; the result is that of BYE. */
    char linha[] = "BYE";
    pthread_mutex_lock(&g_trava);
    Conexao* c = &g_conexoes[conexao];
    const int r = pedido(c, linha, NULL, 0);
    fecha(c);
    pthread_mutex_unlock(&g_trava);
    return r;
}
