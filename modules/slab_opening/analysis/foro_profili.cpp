#include "modules/slab_opening/analysis/foro_profili.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

struct RigaProfilo {
    const char* nome;
    double h, b, tf, tw, r, iy;
};

// Nominal dimensions of the European rolled sections [cm] and their Iy [cm⁴].
constexpr std::array<RigaProfilo, kNumProfiliForo> kCatalogo{{
    {"HEA 100", 9.6, 10, 0.8, 0.5, 1.2, 349.2},
    {"HEB 100", 10, 10, 1, 0.6, 1.2, 449.5},
    {"HEM 100", 12, 10.6, 2, 1.2, 1.2, 1143},
    {"HEA 120", 11.4, 12, 0.8, 0.5, 1.2, 606.2},
    {"HEB 120", 12, 12, 1.1, 0.65, 1.2, 864.4},
    {"HEM 120", 14, 12.6, 2.1, 1.25, 1.2, 2018},
    {"HEA 140", 13.3, 14, 0.85, 0.55, 1.2, 1033},
    {"HEB 140", 14, 14, 1.2, 0.7, 1.2, 1509},
    {"HEM 140", 16, 14.6, 2.2, 1.3, 1.2, 3291},
    {"HEA 160", 15.2, 16, 0.9, 0.6, 1.5, 1673},
    {"HEB 160", 16, 16, 1.3, 0.8, 1.5, 2492},
    {"HEM 160", 18, 16.6, 2.3, 1.4, 1.5, 5098},
    {"HEA 180", 17.1, 18, 0.95, 0.6, 1.5, 2510},
    {"HEB 180", 18, 18, 1.4, 0.85, 1.5, 3831},
    {"HEM 180", 20, 18.6, 2.4, 1.45, 1.5, 7483},
    {"HEA 200", 19, 20, 1, 0.65, 1.8, 3692},
    {"HEB 200", 20, 20, 1.5, 0.9, 1.8, 5696},
    {"HEM 200", 22, 20.6, 2.5, 1.5, 1.8, 10640},
    {"HEA 220", 21, 22, 1.1, 0.7, 1.8, 5410},
    {"HEB 220", 22, 22, 1.6, 0.95, 1.8, 8091},
    {"HEM 220", 24, 22.6, 2.6, 1.55, 1.8, 14600},
    {"HEA 240", 23, 24, 1.2, 0.75, 2.1, 7763},
    {"HEB 240", 24, 24, 1.7, 1, 2.1, 11260},
    {"HEM 240", 27, 24.8, 3.2, 1.8, 2.1, 24290},
    {"HEA 260", 25, 26, 1.25, 0.75, 2.4, 10450},
    {"HEB 260", 26, 26, 1.75, 1, 2.4, 14920},
    {"HEM 260", 29, 26.8, 3.25, 1.8, 2.4, 31310},
    {"HEA 280", 27, 28, 1.3, 0.8, 2.4, 13670},
    {"HEB 280", 28, 28, 1.8, 1.05, 2.4, 19270},
    {"HEM 280", 31, 28.8, 3.3, 1.85, 2.4, 39550},
    {"HEA 300", 29, 30, 1.4, 0.85, 2.7, 18260},
    {"HEB 300", 30, 30, 1.9, 1.1, 2.7, 25170},
    {"HEM 300", 34, 31, 3.9, 2.1, 2.7, 59200},
    {"HEA 320", 31, 30, 1.55, 0.9, 2.7, 22930},
    {"HEB 320", 32, 30, 2.05, 1.15, 2.7, 30820},
    {"HEM 320", 35.9, 30.9, 4, 2.1, 2.7, 68130},
    {"HEA 340", 33, 30, 1.65, 0.95, 2.7, 27690},
    {"HEB 340", 34, 30, 2.15, 1.2, 2.7, 36660},
    {"HEM 340", 37.7, 30.9, 4, 2.1, 2.7, 76370},
    {"HEA 360", 35, 30, 1.75, 1, 2.7, 33090},
    {"HEB 360", 36, 30, 2.25, 1.25, 2.7, 43190},
    {"HEM 360", 39.5, 30.8, 4, 2.1, 2.7, 84870},
    {"HEA 400", 39, 30, 1.9, 1.1, 2.7, 45070},
    {"HEB 400", 40, 30, 2.4, 1.35, 2.7, 57680},
    {"HEM 400", 43.2, 30.7, 4, 2.1, 2.7, 104100},
    {"HEA 450", 44, 30, 2.1, 1.15, 2.7, 63720},
    {"HEB 450", 45, 30, 2.6, 1.4, 2.7, 79890},
    {"HEM 450", 47.8, 30.7, 4, 2.1, 2.7, 131500},
    {"HEA 500", 49, 30, 2.3, 1.2, 2.7, 86970},
    {"HEB 500", 50, 30, 2.8, 1.45, 2.7, 107200},
    {"HEM 500", 52.4, 30.6, 4, 2.1, 2.7, 161900},
    {"HEA 550", 54, 30, 2.4, 1.25, 2.7, 111900},
    {"HEB 550", 55, 30, 2.9, 1.5, 2.7, 136700},
    {"HEM 550", 57.2, 30.6, 4, 2.1, 2.7, 198000},
    {"HEA 600", 59, 30, 2.5, 1.3, 2.7, 141200},
    {"HEB 600", 60, 30, 3, 1.55, 2.7, 171000},
    {"HEM 600", 62, 30.5, 4, 2.1, 2.7, 237400},
    {"IPE 80", 8, 4.6, 0.52, 0.38, 0.5, 80.1},
    {"IPE 100", 10, 5.5, 0.57, 0.41, 0.7, 171},
    {"IPE 120", 12, 6.4, 0.63, 0.44, 0.7, 317.8},
    {"IPE 140", 14, 7.3, 0.69, 0.47, 0.7, 541.8},
    {"IPE 160", 16, 8.2, 0.74, 0.5, 0.9, 869.3},
    {"IPE 180", 18, 9.1, 0.8, 0.53, 0.9, 1317},
    {"IPE 200", 20, 10, 0.85, 0.56, 1.2, 1943},
    {"IPE 220", 22, 11, 0.92, 0.59, 1.2, 2772},
    {"IPE 240", 24, 12, 0.98, 0.62, 1.5, 3892},
    {"IPE 270", 27, 13.5, 1.02, 0.66, 1.5, 5790},
    {"IPE 300", 30, 15, 1.07, 0.71, 1.5, 8356},
    {"IPE 330", 33, 16, 1.15, 0.75, 1.8, 11770},
    {"IPE 360", 36, 17, 1.27, 0.8, 1.8, 16270},
    {"IPE 400", 40, 18, 1.35, 0.86, 2.1, 23130},
    {"IPE 450", 45, 19, 1.46, 0.94, 2.1, 33740},
    {"IPE 500", 50, 20, 1.6, 1.02, 2.1, 48200},
    {"IPE 550", 55, 21, 1.72, 1.11, 2.4, 67120},
    {"IPE 600", 60, 22, 1.9, 1.2, 2.4, 92080},
}};

std::string_view SenzaSpazi(std::string_view s) {
    const auto i = s.find_first_not_of(" \t");
    if (i == std::string_view::npos) return {};
    const auto j = s.find_last_not_of(" \t");
    return s.substr(i, j - i + 1);
}

}  // namespace

std::optional<ProfiloForo> TabellaAcciaio(int posizione) {
    if (posizione < 1 || posizione > kNumProfiliForo) return std::nullopt;
    const RigaProfilo& r = kCatalogo[static_cast<std::size_t>(posizione - 1)];
    constexpr double pi = std::numbers::pi;
    ProfiloForo p;
    p.Nome = r.nome;
    p.Altezza = r.h;
    p.Base = r.b;
    p.SpessoreAla = r.tf;
    p.SpessoreAnima = r.tw;
    p.RaggioRaccordo = r.r;
    p.MomentoInerziaY = r.iy;
    const double h = r.h, b = r.b, tf = r.tf, tw = r.tw, rr = r.r;
    p.ModuloPlasticoY = tw * h * h / 4 + (b - tw) * (h - tf) * tf +
                        (4 - pi) / 2 * rr * rr * (h - 2 * tf) + (3 * pi - 10) / 3 * rr * rr * rr;
    p.ModuloPlasticoZ = b * b * tf / 2 + (h - 2 * tf) * tw * tw / 4 +
                        (10.0 / 3 - pi) * rr * rr * rr + (2 - pi / 2) * tw * rr * rr;
    p.CostanteIngobbamento = tf * b * b * b * (h - tf) * (h - tf) / 24;
    const double nodo = ((rr + tw / 2) * (rr + tw / 2) + (rr + tf) * (rr + tf) - rr * rr) / (2 * rr + tf);
    p.CostanteTorsione = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3 * (h - 2 * tf) * tw * tw * tw +
                         2 * (tw / tf) * (0.145 + 0.1 * rr / tf) * std::pow(nodo, 4);
    p.AreaProfilo = 2 * b * tf + (h - 2 * tf) * tw + (4 - pi) * rr * rr;
    p.AreaTaglio = p.AreaProfilo - 2 * b * tf + (tw + 2 * rr) * tf;
    p.MomentoInerziaZ = (2 * tf * b * b * b + (h - 2 * tf) * tw * tw * tw) / 12 + 0.03 * std::pow(rr, 4) +
                        0.2146 * rr * rr * (tw + 0.4468 * rr) * (tw + 0.4468 * rr);
    p.CodiceFamiglia = 10;
    return p;
}

std::string_view NomeProfiloForo(int posizione) {
    if (posizione < 1 || posizione > kNumProfiliForo) return {};
    return kCatalogo[static_cast<std::size_t>(posizione - 1)].nome;
}

int PosizioneProfiloForo(std::string_view nome) {
    const std::string_view cercato = SenzaSpazi(nome);
    for (int i = 1; i <= kNumProfiliForo; ++i)
        if (cercato == NomeProfiloForo(i)) return i;
    return 0;
}

}  // namespace dunor
