/* The launch record computed independently of the program, with GNU MPFR only: every extended
 * operation is one MPFR operation rounded to nearest at the extended precision, the sine and the
 * cosine are MPFR's at 53 bits, the float32 stores are MPFR roundings to 24 bits in the float32
 * exponent range (subnormals included). Nothing of the program is linked in.
 *
 * Besides the machine the program is written for (64-bit extended, correctly rounded sine and
 * cosine) it computes what other machines would store, to find and document inputs that tell
 * them apart:
 *   --precisao 113   extended is IEEE quad (the long double of arm64)
 *   --precisao 53    extended is plain double
 *   --seno glibc     sine and cosine from the C library (its FMA or non-FMA routine, as the CPU
 *                    and GLIBC_TUNABLES select)
 *
 * Input on standard input, one launch a line, the scenario runner's format:
 * ANGLE<tab>SPEED<tab>GRAVITY[<tab>SEPARATOR], SEPARATOR "." (the default) or ",". The texts are
 * plain decimals (digits, the separator, digits, optionally e and a signed exponent); GRAVITY is
 * the gravity field's integer. Output, one line each: the record as the runner prints it (floats
 * as their bit patterns, ints in decimal), or "refused", "overflow" or "unshowable" with no
 * record, as the program would refuse or stop. A run without gravity prints zeros for the five
 * fields only runs with gravity write (the record of a first run). */
#include <math.h>
#include <mpfr.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static mpfr_prec_t precisao = 64; /* bits of the extended significand */
static int senoDaBiblioteca = 0;  /* sine and cosine from the C library instead of MPFR */

enum { MaxTexto = 4096 };
enum { PassosAteFormaFechada = 1 << 20 };

static void falha(const char* motivo) {
    fprintf(stderr, "registro_mpfr: %s\n", motivo);
    exit(2);
}

/* One extended value: MPFR at the extended precision. */
static void novo(mpfr_t x) {
    mpfr_init2(x, precisao);
}

/* Rounds x to float32: 24 bits, the float32 exponent range, subnormals. Returns 0 on overflow
 * (the store that traps). MPFR writes x = m * 2^e with 1/2 <= m < 1, so the float32 range is
 * emin = -148 (2^-149, the least subnormal) to emax = 128. */
static int paraFloat(const mpfr_t x, float* f) {
    mpfr_t y;
    mpfr_init2(y, 24);
    const mpfr_exp_t eminAntes = mpfr_get_emin(), emaxAntes = mpfr_get_emax();
    int t = mpfr_set(y, x, MPFR_RNDN);
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    t = mpfr_check_range(y, t, MPFR_RNDN);
    t = mpfr_subnormalize(y, t, MPFR_RNDN);
    mpfr_set_emin(eminAntes);
    mpfr_set_emax(emaxAntes);
    const int finito = !mpfr_inf_p(y);
    /* y is a float32 value: the double holds it exactly, and so does the float. */
    *f = (float)mpfr_get_d(y, MPFR_RNDN);
    mpfr_clear(y);
    return finito;
}

/* A float32 value as an extended operand (exact at every precision used here). */
static void deFloat(mpfr_t x, float f) {
    mpfr_set_flt(x, f, MPFR_RNDN);
}

static uint32_t bits(float f) {
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    return u;
}

/* The decimal conversion: the text read to the nearest extended value. The grammar is checked
 * here so that MPFR reads exactly what the program would: digits, the separator, digits (either
 * run may be empty, not both), optionally e/E, a sign and digits. */
static int leDecimal(mpfr_t x, const char* texto, char separador) {
    char normal[MaxTexto];
    size_t n = 0, digitos = 0;
    const char* p = texto;
    for (; *p >= '0' && *p <= '9'; ++p, ++digitos)
        normal[n++] = *p;
    const int temSeparador = *p == separador;
    if (temSeparador) {
        normal[n++] = '.';
        for (++p; *p >= '0' && *p <= '9'; ++p, ++digitos)
            normal[n++] = *p;
        normal[n++] = '0'; /* "5." and "." read as 5.0 and .0 */
    }
    if (digitos == 0 && !temSeparador) return 0;
    if (*p == 'e' || *p == 'E') {
        normal[n++] = 'e';
        ++p;
        if (*p == '+' || *p == '-') normal[n++] = *p++;
        normal[n++] = '0'; /* no digits: exponent 0 */
        for (; *p >= '0' && *p <= '9'; ++p)
            normal[n++] = *p;
    }
    if (*p != '\0' || n + 1 >= MaxTexto) return 0;
    normal[n] = '\0';
    char* fim;
    mpfr_strtofr(x, normal, &fim, 10, MPFR_RNDN);
    return *fim == '\0';
}

/* The angle in radians: degrees times 1/180 (extended), times the double nearest pi (extended),
 * rounded to double. */
static double radianos(float angulo) {
    mpfr_t umCentoEOitentaAvos, pi, t;
    novo(umCentoEOitentaAvos);
    novo(pi);
    novo(t);
    mpfr_set_ui(umCentoEOitentaAvos, 1, MPFR_RNDN);
    mpfr_div_ui(umCentoEOitentaAvos, umCentoEOitentaAvos, 180, MPFR_RNDN);
    mpfr_set_d(pi, 3.141592653589793, MPFR_RNDN);
    deFloat(t, angulo);
    mpfr_mul(t, t, umCentoEOitentaAvos, MPFR_RNDN);
    mpfr_mul(t, t, pi, MPFR_RNDN);
    const double r = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clears(umCentoEOitentaAvos, pi, t, (mpfr_ptr)0);
    return r;
}

/* Sine and cosine of a double, each rounded to double. */
static void senoECosseno(double r, double* seno, double* cosseno) {
    if (senoDaBiblioteca) {
        *seno = sin(r);
        *cosseno = cos(r);
        return;
    }
    mpfr_t x, y;
    mpfr_init2(x, 53);
    mpfr_init2(y, 53);
    mpfr_set_d(x, r, MPFR_RNDN);
    mpfr_sin(y, x, MPFR_RNDN);
    *seno = mpfr_get_d(y, MPFR_RNDN);
    mpfr_cos(y, x, MPFR_RNDN);
    *cosseno = mpfr_get_d(y, MPFR_RNDN);
    mpfr_clears(x, y, (mpfr_ptr)0);
}

/* float32(speed * factor), the product extended. */
static int produtoFloat(float velocidade, double fator, float* f) {
    mpfr_t a, b;
    novo(a);
    novo(b);
    deFloat(a, velocidade);
    mpfr_set_d(b, fator, MPFR_RNDN);
    mpfr_mul(a, a, b, MPFR_RNDN);
    const int finito = paraFloat(a, f);
    mpfr_clears(a, b, (mpfr_ptr)0);
    return finito;
}

typedef struct {
    float Vx, Vy, Alcance, AlturaMaxima, TempoNoAr, Gravidade, Angulo, Velocidade;
    int64_t EscalaPixels, EscalaMetros;
} Registro;

/* The scaled range and height at pixels : metros, each product extended and rounded to float32. */
static void extensoes(int64_t pixels, int64_t metros, float alcance, float altura, float* ea,
                      float* eh) {
    mpfr_t razao, p;
    novo(razao);
    novo(p);
    mpfr_set_si(razao, pixels, MPFR_RNDN);
    mpfr_div_si(razao, razao, metros, MPFR_RNDN);
    deFloat(p, alcance);
    mpfr_mul(p, razao, p, MPFR_RNDN);
    paraFloat(p, ea);
    deFloat(p, altura);
    mpfr_mul(p, razao, p, MPFR_RNDN);
    paraFloat(p, eh);
    mpfr_clears(razao, p, (mpfr_ptr)0);
}

static int fora(int64_t pixels, int64_t metros, const Registro* r) {
    float ea, eh;
    extensoes(pixels, metros, r->Alcance, r->AlturaMaxima, &ea, &eh);
    return ea > 570.0f || eh > 290.0f;
}

static int preenche(int64_t pixels, int64_t metros, const Registro* r) {
    float ea, eh;
    extensoes(pixels, metros, r->Alcance, r->AlturaMaxima, &ea, &eh);
    return ea >= 285.0f || eh >= 145.0f;
}

/* The pair that the end conditions give: 1 : the least metros inside the box when 1 : 1 passes
 * it, 1 : 1 when that fills half of it, else the least pixels : 1 that fills half. Both
 * conditions only change once as the member grows, so bisection finds the least one. Returns 0
 * when no such member is within int32. */
static int formaFechada(const Registro* r, int64_t* pixels, int64_t* metros) {
    const int64_t maior = INT32_MAX;
    *pixels = 1;
    *metros = 1;
    if (fora(1, 1, r)) {
        if (fora(1, maior, r)) return 0;
        int64_t de = 2, ate = maior;
        while (de < ate) {
            const int64_t meio = de + (ate - de) / 2;
            if (!fora(1, meio, r))
                ate = meio;
            else
                de = meio + 1;
        }
        *metros = de;
        return preenche(1, de, r);
    }
    if (preenche(1, 1, r)) return 1;
    if (!preenche(maior, 1, r)) return 0;
    int64_t de = 2, ate = maior;
    while (de < ate) {
        const int64_t meio = de + (ate - de) / 2;
        if (preenche(meio, 1, r))
            ate = meio;
        else
            de = meio + 1;
    }
    *pixels = de;
    return !fora(de, 1, r);
}

/* The scale fit. Small pairs by the one-unit-at-a-time procedure itself, which must agree with
 * the end conditions; large ones by the end conditions. Returns 0 when no pair fits. */
static int ajustaEscala(Registro* r) {
    int64_t pixels, metros;
    if (!formaFechada(r, &pixels, &metros)) return 0;
    if (pixels > PassosAteFormaFechada || metros > PassosAteFormaFechada) {
        r->EscalaPixels = pixels;
        r->EscalaMetros = metros;
        return 1;
    }
    int64_t p = 1, m = 1;
    for (;;) {
        float ea, eh;
        extensoes(p, m, r->Alcance, r->AlturaMaxima, &ea, &eh);
        if (ea > 570.0f || eh > 290.0f)
            ++m;
        else if (ea >= 285.0f || eh >= 145.0f)
            break;
        else
            ++p;
    }
    if (p != pixels || m != metros) falha("the stepwise fit and its end conditions disagree");
    r->EscalaPixels = p;
    r->EscalaMetros = m;
    return 1;
}

typedef enum { Aceito, Recusado, Estouro, Inexibivel } Desfecho;

/* TempoNoAr, AlturaMaxima and Alcance, each from the float32 values stored before it. */
static int voo(Registro* r) {
    mpfr_t vy, g, t, meio, a, b;
    novo(vy);
    novo(g);
    novo(t);
    novo(meio);
    novo(a);
    novo(b);
    int finito = 1;
    deFloat(vy, r->Vy);
    deFloat(g, r->Gravidade);
    mpfr_mul_ui(t, vy, 2, MPFR_RNDN);
    mpfr_div(t, t, g, MPFR_RNDN);
    finito = finito && paraFloat(t, &r->TempoNoAr);

    deFloat(meio, r->TempoNoAr);
    mpfr_mul_d(meio, meio, 0.5, MPFR_RNDN);
    mpfr_mul(a, meio, vy, MPFR_RNDN);
    mpfr_mul(b, meio, g, MPFR_RNDN);
    mpfr_mul(b, b, meio, MPFR_RNDN);
    mpfr_mul_d(b, b, 0.5, MPFR_RNDN);
    mpfr_sub(a, a, b, MPFR_RNDN);
    finito = finito && paraFloat(a, &r->AlturaMaxima);

    deFloat(a, r->Vx);
    deFloat(b, r->TempoNoAr);
    mpfr_mul(a, a, b, MPFR_RNDN);
    finito = finito && paraFloat(a, &r->Alcance);
    mpfr_clears(vy, g, t, meio, a, b, (mpfr_ptr)0);
    return finito;
}

static Desfecho lancamento(const char* textoAngulo, const char* textoVelocidade, long gravidade,
                           char separador, Registro* r) {
    memset(r, 0, sizeof *r);
    /* Each input is stored as soon as it is read; an overflow stops at that store. */
    mpfr_t x, decimo;
    novo(x);
    novo(decimo);
    if (!leDecimal(x, textoAngulo, separador)) falha("an angle text that is no plain decimal");
    int finito = paraFloat(x, &r->Angulo);
    if (finito) {
        if (!leDecimal(x, textoVelocidade, separador))
            falha("a speed text that is no plain decimal");
        finito = paraFloat(x, &r->Velocidade);
    }
    if (finito) {
        /* The field's integer, read back from its decimal text, times the extended nearest 0.1. */
        mpfr_set_ui(decimo, 1, MPFR_RNDN);
        mpfr_div_ui(decimo, decimo, 10, MPFR_RNDN);
        mpfr_set_si(x, gravidade, MPFR_RNDN);
        mpfr_mul(x, x, decimo, MPFR_RNDN);
        finito = paraFloat(x, &r->Gravidade);
    }
    mpfr_clears(x, decimo, (mpfr_ptr)0);
    if (!finito) return Estouro;

    if (!(r->Angulo > 0.0f && r->Angulo <= 90.0f && r->Velocidade > 0.0f && r->Gravidade >= 0.0f))
        return Recusado;

    double seno, cosseno;
    senoECosseno(radianos(r->Angulo), &seno, &cosseno);
    /* A vertical launch has no horizontal speed, though the cosine of its radians is not 0. */
    if (r->Angulo == 90.0f)
        r->Vx = 0.0f;
    else if (!produtoFloat(r->Velocidade, cosseno, &r->Vx))
        return Estouro;
    if (!produtoFloat(r->Velocidade, seno, &r->Vy)) return Estouro;
    if (!(r->Gravidade > 0.0f)) return Aceito;
    if (!voo(r)) return Estouro;
    return ajustaEscala(r) ? Aceito : Inexibivel;
}

static void escreve(const Registro* r) {
    printf("{\"Vx\":\"%08x\",\"Vy\":\"%08x\",\"Alcance\":\"%08x\",\"AlturaMaxima\":\"%08x\","
           "\"TempoNoAr\":\"%08x\",\"Gravidade\":\"%08x\",\"Angulo\":\"%08x\","
           "\"Velocidade\":\"%08x\",\"EscalaPixels\":%lld,\"EscalaMetros\":%lld}\n",
           bits(r->Vx), bits(r->Vy), bits(r->Alcance), bits(r->AlturaMaxima), bits(r->TempoNoAr),
           bits(r->Gravidade), bits(r->Angulo), bits(r->Velocidade), (long long)r->EscalaPixels,
           (long long)r->EscalaMetros);
}

static void uso(void) {
    falha("usage: registro_mpfr [--precisao 64|113|53] [--seno mpfr|glibc] < launches");
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--precisao") == 0 && i + 1 < argc) {
            precisao = atoi(argv[++i]);
            if (precisao != 64 && precisao != 113 && precisao != 53) uso();
        } else if (strcmp(argv[i], "--seno") == 0 && i + 1 < argc) {
            ++i;
            if (strcmp(argv[i], "glibc") == 0)
                senoDaBiblioteca = 1;
            else if (strcmp(argv[i], "mpfr") != 0)
                uso();
        } else {
            uso();
        }
    }

    char linha[3 * MaxTexto];
    while (fgets(linha, sizeof linha, stdin)) {
        linha[strcspn(linha, "\r\n")] = '\0';
        char* campos[4] = {0, 0, 0, "."};
        int n = 0;
        for (char* c = linha; n < 4; ++n) {
            campos[n] = c;
            char* tab = strchr(c, '\t');
            if (!tab) {
                ++n;
                break;
            }
            *tab = '\0';
            c = tab + 1;
        }
        if (n < 3) falha("a line with fewer than three fields");
        const char separador = campos[3][0] == ',' ? ',' : '.';
        char* fim;
        const long gravidade = strtol(campos[2], &fim, 10);
        if (*campos[2] == '\0' || *fim != '\0') falha("a gravity that is no whole number");

        Registro r;
        switch (lancamento(campos[0], campos[1], gravidade, separador, &r)) {
        case Aceito:
            escreve(&r);
            break;
        case Recusado:
            puts("refused");
            break;
        case Estouro:
            puts("overflow");
            break;
        case Inexibivel:
            puts("unshowable");
            break;
        }
        fflush(stdout);
    }
    return 0;
}
