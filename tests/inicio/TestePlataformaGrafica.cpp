// The window-system backend chosen at start: XWayland on a Wayland session that has it, the
// user's own choice always kept, Qt's default everywhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

#include "inicio/PlataformaGrafica.h"

namespace {

using std::nullopt;

struct Caso {
    const char* nome;
    TAmbienteGrafico ambiente;
    std::optional<std::string> esperada;
};

const Caso casos[] = {
    {"wayland_com_xwayland", {nullopt, "wayland-0", ":0"}, "xcb"},
    {"wayland_sem_xwayland", {nullopt, "wayland-0", nullopt}, nullopt},
    {"wayland_com_display_vazio", {nullopt, "wayland-0", ""}, nullopt},
    {"so_x11", {nullopt, nullopt, ":0"}, nullopt},
    {"wayland_vazio", {nullopt, "", ":0"}, nullopt},
    {"nada", {nullopt, nullopt, nullopt}, nullopt},
    {"usuario_escolheu_wayland", {"wayland", "wayland-0", ":0"}, nullopt},
    {"usuario_escolheu_offscreen", {"offscreen", "wayland-0", ":0"}, nullopt},
    {"escolha_vazia_nao_conta", {"", "wayland-0", ":0"}, "xcb"},
    // On Windows: FreeType unless the user named another engine or another backend.
    {"windows_sem_escolha", {nullopt, nullopt, nullopt, true}, "windows:fontengine=freetype"},
    {"windows_escolha_vazia", {"", nullopt, nullopt, true}, "windows:fontengine=freetype"},
    {"windows_sem_motor", {"windows", nullopt, ":0", true}, "windows:fontengine=freetype"},
    {"windows_com_motor", {"windows:fontengine=gdi", nullopt, nullopt, true}, nullopt},
    {"windows_offscreen", {"offscreen", "wayland-0", ":0", true}, nullopt},
};

// Failures name the case, not the struct's bytes.
void PrintTo(const Caso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class PlataformaGrafica : public testing::TestWithParam<Caso> {};

TEST_P(PlataformaGrafica, EscolheOuDeixaParaOQt) {
    const Caso& caso = GetParam();
    EXPECT_EQ(PlataformaGraficaPreferida(caso.ambiente), caso.esperada);
}

INSTANTIATE_TEST_SUITE_P(Ambientes, PlataformaGrafica, testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

void Define(const char* nome, const char* valor) {
#ifdef _WIN32
    _putenv_s(nome, valor);
#else
    setenv(nome, valor, 1);
#endif
}

void Apaga(const char* nome) {
#ifdef _WIN32
    _putenv_s(nome, ""); // an empty value removes the variable there
#else
    unsetenv(nome);
#endif
}

// The process's environment: set on a Wayland session with XWayland (on Windows, to FreeType's
// engine), and left alone when the user has chosen.
class AmbienteDoProcesso : public testing::Test {
protected:
    void SetUp() override {
        for (const char* nome : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
            const char* valor = std::getenv(nome);
            guardadas.push_back({nome, valor ? std::optional<std::string>(valor) : nullopt});
            Apaga(nome);
        }
    }
    void TearDown() override {
        for (const auto& [nome, valor] : guardadas) {
            if (valor)
                Define(nome, valor->c_str());
            else
                Apaga(nome);
        }
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> guardadas;
};

#ifdef _WIN32
TEST_F(AmbienteDoProcesso, SemEscolhaOWindowsDesenhaComFreeType) {
    EscolhePlataformaGrafica();
    ASSERT_NE(std::getenv("QT_QPA_PLATFORM"), nullptr);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "windows:fontengine=freetype");
}
#else
TEST_F(AmbienteDoProcesso, WaylandComXWaylandPassaAXcb) {
    Define("WAYLAND_DISPLAY", "wayland-0");
    Define("DISPLAY", ":0");
    EscolhePlataformaGrafica();
    ASSERT_NE(std::getenv("QT_QPA_PLATFORM"), nullptr);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

TEST_F(AmbienteDoProcesso, SemWaylandNadaMuda) {
    Define("DISPLAY", ":0");
    EscolhePlataformaGrafica();
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
}
#endif

TEST_F(AmbienteDoProcesso, EscolhaDoUsuarioFica) {
    Define("QT_QPA_PLATFORM", "offscreen");
    Define("WAYLAND_DISPLAY", "wayland-0");
    Define("DISPLAY", ":0");
    EscolhePlataformaGrafica();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
}

} // namespace
