// Finds launches whose stored record differs between the machine the program is written for
// (64-bit extended, correctly rounded sine and cosine) and other machines: extended as IEEE quad
// (arm64) or as plain double, sine and cosine from the C library's FMA or non-FMA routine.
// The candidates it prints are only candidates: registro_mpfr computes the records that go into
// the golden files. Needs the x87 long double and GCC's __float128, so x86-64 with GCC only.
//
//   busca_discriminantes angulos [DE ATE]  every float angle with bit pattern in [DE, ATE) (all
//       of (0, 90) by default): prints one line per angle whose radians differ with a quad
//       extended, or whose sine or cosine from the C library (the routine this process got) is
//       not the correctly rounded one. Run it once as is and once under
//       GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA for the two routines.
//   busca_discriminantes velocidades FMA NAOFMA [POR_ANGULO [SALTO]]  reads the two lists and,
//       for each angle of a degree or more in them, sweeps POR_ANGULO consecutive float speeds
//       from SALTO speeds past a start in [5, 100) that the angle sets; prints the launches whose
//       Vx or Vy differ between the correct machine and another, or between the two routines.
//   busca_discriminantes duplo SEMENTE ANGULOS POR_ANGULO  random angles in [1, 90], consecutive
//   speeds from
//       a random start in [5, 100): prints the launches whose results differ with a double
//       extended, and the gravity fields up to 10^6 whose stored gravity differs.
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Quad = __float128;

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "x87 long double needed");

const long double UmCentoEOitentaAvos = 1.0L / 180.0L;
constexpr double Pi = 3.141592653589793;

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}
uint64_t Bits(double d) {
    return std::bit_cast<uint64_t>(d);
}
double Duplo(uint64_t u) {
    return std::bit_cast<double>(u);
}

// The radians with a 64-bit extended, and t2 before its rounding to double.
double Radianos64(float angulo, long double* t2) {
    *t2 = (static_cast<long double>(angulo) * UmCentoEOitentaAvos) * static_cast<long double>(Pi);
    return static_cast<double>(*t2);
}

double Radianos113(float angulo) {
    const Quad k = Quad(1) / Quad(180);
    return static_cast<double>((static_cast<Quad>(angulo) * k) * static_cast<Quad>(Pi));
}

double Radianos53(float angulo) {
    return (static_cast<double>(angulo) * (1.0 / 180.0)) * Pi;
}

// Whether the double rounding of t2 (64 bits, then 53) can differ from a rounding of the exact
// product: t2 lies within a few units of its last place from a double midpoint.
bool PertoDeMeio(long double t2) {
    int e;
    const long double m = std::frexp(t2, &e); // [0.5, 1)
    const uint64_t significando = static_cast<uint64_t>(std::ldexp(m, 64));
    const int64_t baixos = static_cast<int64_t>(significando & 0x7ff);
    return std::llabs(baixos - 0x400) <= 8;
}

// Correctly rounded sine and cosine from MPFR.
void SenoCossenoMpfr(double r, double* seno, double* cosseno) {
    mpfr_t x, y;
    mpfr_init2(x, 53);
    mpfr_init2(y, 53);
    mpfr_set_d(x, r, MPFR_RNDN);
    mpfr_sin(y, x, MPFR_RNDN);
    *seno = mpfr_get_d(y, MPFR_RNDN);
    mpfr_cos(y, x, MPFR_RNDN);
    *cosseno = mpfr_get_d(y, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_clear(y);
}

// Whether d is the correctly rounded value of a number known as aprox within erro: 1 yes,
// 0 no, -1 cannot tell.
int Arredondado(double d, long double aprox, long double erro) {
    const long double distancia = std::fabs(aprox - static_cast<long double>(d));
    const double vizinho = aprox > d ? std::nextafter(d, INFINITY) : std::nextafter(d, -INFINITY);
    const long double meio = std::fabs(static_cast<long double>(vizinho) - d) / 2;
    if (distancia + erro < meio) return 1;
    if (distancia - erro > meio) return 0;
    return -1;
}

// The sine and cosine of r from the x87 (the cosine near a right angle as the sine of what is
// left to it, where the x87's own reduction loses bits), each within a few units of the last
// of 64 bits.
void SenoCossenoX87(double r, long double* seno, long double* cosseno) {
    static long double MeioPiAlto = 0, MeioPiBaixo = 0;
    if (MeioPiAlto == 0) {
        mpfr_t meioPi;
        mpfr_init2(meioPi, 256);
        mpfr_const_pi(meioPi, MPFR_RNDN);
        mpfr_div_ui(meioPi, meioPi, 2, MPFR_RNDN);
        MeioPiAlto = mpfr_get_ld(meioPi, MPFR_RNDN);
        mpfr_t alto;
        mpfr_init2(alto, 64);
        mpfr_set_ld(alto, MeioPiAlto, MPFR_RNDN);
        mpfr_sub(meioPi, meioPi, alto, MPFR_RNDN);
        MeioPiBaixo = mpfr_get_ld(meioPi, MPFR_RNDN);
        mpfr_clear(alto);
        mpfr_clear(meioPi);
    }
    *seno = sinl(static_cast<long double>(r));
    if (r > 1.0)
        *cosseno = sinl((MeioPiAlto - static_cast<long double>(r)) + MeioPiBaixo);
    else
        *cosseno = cosl(static_cast<long double>(r));
}

// The C library's sine and cosine of r, and the correctly rounded ones (x87 first, MPFR when
// the x87 cannot tell).
struct TSenos {
    double seno, cosseno;       // correctly rounded
    double senoLib, cossenoLib; // from the C library
};

TSenos Senos(double r) {
    TSenos s;
    s.senoLib = std::sin(r);
    s.cossenoLib = std::cos(r);
    long double seno, cosseno;
    SenoCossenoX87(r, &seno, &cosseno);
    const int a = Arredondado(s.senoLib, seno, std::fabs(seno) * 0x1p-60L);
    const int b = Arredondado(s.cossenoLib, cosseno, std::fabs(cosseno) * 0x1p-60L);
    if (a == 1 && b == 1) {
        s.seno = s.senoLib;
        s.cosseno = s.cossenoLib;
    } else {
        SenoCossenoMpfr(r, &s.seno, &s.cosseno);
    }
    return s;
}

int Angulos(uint32_t de, uint32_t ate) {
    uint64_t listados = 0, radianosDiferentes = 0, bibliotecaErrada = 0;
    for (uint32_t u = de; u < ate; ++u) {
        const float angulo = std::bit_cast<float>(u);
        long double t2;
        const double r = Radianos64(angulo, &t2);
        const double r113 = PertoDeMeio(t2) ? Radianos113(angulo) : r;
        const TSenos s = Senos(r);
        const bool errada = s.seno != s.senoLib || s.cosseno != s.cossenoLib;
        if (r113 == r && !errada) continue;
        double seno113 = s.seno, cosseno113 = s.cosseno;
        if (r113 != r) {
            SenoCossenoMpfr(r113, &seno113, &cosseno113);
            ++radianosDiferentes;
        }
        bibliotecaErrada += errada;
        ++listados;
        std::printf("%08" PRIx32 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64
                    " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n",
                    u, Bits(r), Bits(s.seno), Bits(s.cosseno), Bits(s.senoLib), Bits(s.cossenoLib),
                    Bits(r113), Bits(seno113), Bits(cosseno113));
    }
    std::fprintf(stderr,
                 "%" PRIu64 " angles listed: radians differ in %" PRIu64
                 ", library sine or cosine not correctly rounded in %" PRIu64 "\n",
                 listados, radianosDiferentes, bibliotecaErrada);
    return 0;
}

struct TAngulo {
    double seno = 0, cosseno = 0;       // correctly rounded, 64-bit radians
    double senoFma = 0, cossenoFma = 0; // the library's, each routine
    double senoNaoFma = 0, cossenoNaoFma = 0;
    double seno113 = 0, cosseno113 = 0; // correctly rounded, quad radians
};

void LeLista(const char* caminho, bool fma, std::map<uint32_t, TAngulo>& angulos) {
    FILE* f = std::fopen(caminho, "r");
    if (!f) {
        std::perror(caminho);
        std::exit(2);
    }
    uint32_t u;
    uint64_t r, s, c, sl, cl, r113, s113, c113;
    while (std::fscanf(f,
                       "%" SCNx32 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64 " %" SCNx64
                       " %" SCNx64 " %" SCNx64 " %" SCNx64,
                       &u, &r, &s, &c, &sl, &cl, &r113, &s113, &c113) == 9) {
        auto [it, novo] = angulos.try_emplace(u);
        TAngulo& a = it->second;
        if (novo) {
            // Until the other list says otherwise, the other routine is correctly rounded.
            a.seno = a.senoFma = a.senoNaoFma = Duplo(s);
            a.cosseno = a.cossenoFma = a.cossenoNaoFma = Duplo(c);
            a.seno113 = Duplo(s113);
            a.cosseno113 = Duplo(c113);
        }
        (fma ? a.senoFma : a.senoNaoFma) = Duplo(sl);
        (fma ? a.cossenoFma : a.cossenoNaoFma) = Duplo(cl);
    }
    std::fclose(f);
}

float Produto(float velocidade, double fator) {
    return static_cast<float>(static_cast<long double>(velocidade) *
                              static_cast<long double>(fator));
}

// The decimal text that is exactly this float (every binary fraction ends in decimal).
std::string Texto(float f) {
    mpfr_t x;
    mpfr_init2(x, 24);
    mpfr_set_flt(x, f, MPFR_RNDN);
    char* s = nullptr;
    mpfr_asprintf(&s, "%.200Rf", x);
    std::string t(s);
    mpfr_free_str(s);
    mpfr_clear(x);
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

int Velocidades(const char* listaFma, const char* listaNaoFma, long porAngulo, long salto) {
    std::map<uint32_t, TAngulo> angulos;
    LeLista(listaFma, true, angulos);
    LeLista(listaNaoFma, false, angulos);
    std::fprintf(stderr, "%zu angles\n", angulos.size());

    struct TMaquina {
        const char* nome;
        double TAngulo::*seno;
        double TAngulo::*cosseno;
    };
    const TMaquina maquinas[] = {{"correta", &TAngulo::seno, &TAngulo::cosseno},
                                 {"113", &TAngulo::seno113, &TAngulo::cosseno113},
                                 {"fma", &TAngulo::senoFma, &TAngulo::cossenoFma},
                                 {"naofma", &TAngulo::senoNaoFma, &TAngulo::cossenoNaoFma}};
    uint64_t achados = 0;
    for (const auto& [u, a] : angulos) {
        const float angulo = std::bit_cast<float>(u);
        // Angles below a degree draw a flat line; the speeds start where the angle's bits say.
        if (angulo < 1.0f) continue;
        const uint32_t faixa = Bits(100.0f) - Bits(5.0f) - static_cast<uint32_t>(porAngulo + salto);
        const uint32_t inicio = Bits(5.0f) + static_cast<uint32_t>((u * 2654435761ull) % faixa);
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                // The quad machine against the library's routines tells nothing new.
                if (i == 1) continue;
                const double si = a.*maquinas[i].seno, ci = a.*maquinas[i].cosseno;
                const double sj = a.*maquinas[j].seno, cj = a.*maquinas[j].cosseno;
                if (si == sj && ci == cj) continue;
                for (long k = salto; k < salto + porAngulo; ++k) {
                    const float v = std::bit_cast<float>(inicio + static_cast<uint32_t>(k));
                    const bool vx = angulo != 90.0f && Produto(v, ci) != Produto(v, cj);
                    const bool vy = Produto(v, si) != Produto(v, sj);
                    if (!vx && !vy) continue;
                    ++achados;
                    std::printf("%s\t%s\t98\t.\t%s-%s\t%s\n", Texto(angulo).c_str(),
                                Texto(v).c_str(), maquinas[i].nome, maquinas[j].nome,
                                vx && vy ? "Vx,Vy"
                                : vx     ? "Vx"
                                         : "Vy");
                }
            }
        }
    }
    std::fprintf(stderr, "%" PRIu64 " launches\n", achados);
    return 0;
}

// The results of a run with gravity 9.8f, in type T as extended.
template <class T> struct TResultados { float Vx, Vy, TempoNoAr, AlturaMaxima, Alcance; };

template <class T> TResultados<T> Voo(float velocidade, double seno, double cosseno, float g) {
    TResultados<T> r;
    r.Vx = static_cast<float>(static_cast<T>(velocidade) * static_cast<T>(cosseno));
    r.Vy = static_cast<float>(static_cast<T>(velocidade) * static_cast<T>(seno));
    const T vy = r.Vy, gg = g;
    r.TempoNoAr = static_cast<float>((T(2) * vy) / gg);
    const T meio = static_cast<T>(r.TempoNoAr) * T(0.5);
    r.AlturaMaxima = static_cast<float>((meio * vy) - (((meio * gg) * meio) * T(0.5)));
    r.Alcance = static_cast<float>(static_cast<T>(r.Vx) * static_cast<T>(r.TempoNoAr));
    return r;
}

int DuploExtendido(unsigned semente, long nAngulos, long porAngulo) {
    for (int32_t campo = 0; campo <= 1'000'000; ++campo) {
        const float g64 = static_cast<float>(static_cast<long double>(campo) * 0.1L);
        const float g53 = static_cast<float>(static_cast<double>(campo) * 0.1);
        if (g64 != g53) std::printf("gravity\t%d\t%08x\t%08x\n", campo, Bits(g64), Bits(g53));
    }
    std::mt19937_64 aleatorio(semente);
    std::uniform_int_distribution<uint32_t> angulos(Bits(1.0f), Bits(90.0f));
    std::uniform_int_distribution<uint32_t> velocidades(Bits(5.0f), Bits(100.0f));
    const float g = static_cast<float>(98.0L * 0.1L);
    uint64_t achados = 0;
    for (long n = 0; n < nAngulos; ++n) {
        const float angulo = std::bit_cast<float>(angulos(aleatorio));
        long double t2;
        const double r64 = Radianos64(angulo, &t2);
        const double r53 = Radianos53(angulo);
        const TSenos s64 = Senos(r64);
        const TSenos s53 = r53 == r64 ? s64 : Senos(r53);
        const uint32_t inicio = velocidades(aleatorio);
        for (long k = 0; k < porAngulo; ++k) {
            const float v = std::bit_cast<float>(inicio + static_cast<uint32_t>(k));
            auto a = Voo<long double>(v, s64.seno, s64.cosseno, g);
            auto b = Voo<double>(v, s53.seno, s53.cosseno, g);
            if (angulo == 90.0f) a.Vx = b.Vx = 0.0f;
            std::string campos;
            auto compara = [&](const char* nome, float x, float y) {
                if (Bits(x) == Bits(y)) return;
                if (!campos.empty()) campos += ',';
                campos += nome;
            };
            compara("Vx", a.Vx, b.Vx);
            compara("Vy", a.Vy, b.Vy);
            compara("TempoNoAr", a.TempoNoAr, b.TempoNoAr);
            compara("AlturaMaxima", a.AlturaMaxima, b.AlturaMaxima);
            compara("Alcance", a.Alcance, b.Alcance);
            if (campos.empty()) continue;
            ++achados;
            std::printf("%s\t%s\t98\t.\tcorreta-53\t%s%s\n", Texto(angulo).c_str(),
                        Texto(v).c_str(), campos.c_str(), r53 != r64 ? " (radians)" : "");
        }
    }
    std::fprintf(stderr, "%" PRIu64 " launches\n", achados);
    return 0;
}

// The x87 filter against MPFR on random radians: it must never call a wrong value right.
int Confere(long n) {
    std::mt19937_64 aleatorio(1);
    std::uniform_real_distribution<double> radianos(0.0, 1.5707963267948966);
    long erros = 0, mpfr = 0;
    for (long i = 0; i < n; ++i) {
        const double r = radianos(aleatorio);
        const TSenos s = Senos(r);
        double seno, cosseno;
        SenoCossenoMpfr(r, &seno, &cosseno);
        if (s.seno != seno || s.cosseno != cosseno) ++erros;
        long double sx, cx;
        SenoCossenoX87(r, &sx, &cx);
        mpfr += Arredondado(s.senoLib, sx, std::fabs(sx) * 0x1p-60L) != 1 ||
                Arredondado(s.cossenoLib, cx, std::fabs(cx) * 0x1p-60L) != 1;
    }
    std::printf("%ld radians: %ld wrong, %ld left to MPFR\n", n, erros, mpfr);
    return erros != 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "angulos") {
        const uint32_t de = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 1;
        const uint32_t ate = argc > 3 ? std::strtoul(argv[3], nullptr, 0) : Bits(90.0f) + 1;
        return Angulos(de, ate);
    }
    if (modo == "velocidades" && argc > 3)
        return Velocidades(argv[2], argv[3], argc > 4 ? std::atol(argv[4]) : 1 << 16,
                           argc > 5 ? std::atol(argv[5]) : 0);
    if (modo == "duplo" && argc > 4)
        return DuploExtendido(std::atoi(argv[2]), std::atol(argv[3]), std::atol(argv[4]));
    if (modo == "confere") return Confere(argc > 2 ? std::atol(argv[2]) : 1'000'000);
    std::fprintf(stderr, "usage: busca_discriminantes angulos [DE ATE] | velocidades FMA NAOFMA "
                         "[POR_ANGULO] | duplo SEMENTE ANGULOS POR_ANGULO | confere [N]\n");
    return 2;
}
