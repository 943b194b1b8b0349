#include "modules/thin_vault/analysis/volta_input.h"

#include <array>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

void TensioniAutomaticheVolta(DatiVolta& d, char sep) {
    if (rt::trim(d.TestoDati[kVoRck]).empty()) return;
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(NumeroEntrambiSeparatori(d.TestoDati[kVoRck]));
    constexpr int caselle[4] = {kVoSigmaCAmm, kVoTauC0, kVoTauC1, kVoTauTorsione};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!(t[k] > 0)) continue;
        ValoreDellaCasella(kCampiCaselleVolta, d, caselle[k]) = t[k];
        d.TestoDati[static_cast<std::size_t>(caselle[k])] = ConSeparatore(rt::number_text(t[k]), sep);
    }
}

int VoceAcciaioVolta(double Fyk) { return VoceDellaLista(kAcciaiVolta, &VoceAcciaioDiametri::Fyk, Fyk); }

std::optional<AcciaioSceltoVolta> ScegliAcciaioVolta(int indice, bool automatiche) {
    if (indice < 0 || indice >= static_cast<int>(kAcciaiVolta.size())) return std::nullopt;
    const VoceAcciaioDiametri& a = kAcciaiVolta[static_cast<std::size_t>(indice)];
    AcciaioSceltoVolta s{a.tipo, a.Fyk, a.num_diametri, std::nullopt};
    if (automatiche) s.SigmaFeAmm = a.sigma_fe;
    return s;
}

std::optional<CicloScheda> CicloSchedaVolta(int scheda) {
    switch (scheda) {
        case 0: return CicloScheda{kVoRck, kVoCoeffOmog};
        case 1: return CicloScheda{kVoLuceX, kVoAltezzaPilastri};
        case 2: return CicloScheda{kVoCaricoUniforme, kVoPressioneVento};
        default: return std::nullopt;
    }
}

int SchedaCasellaVolta(int i) { return i <= kVoCoeffOmog ? 0 : i <= kVoAltezzaPilastri ? 1 : 2; }

namespace {

constexpr int kEtichette[kNumCampiVolta] = {3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 1, 2};
constexpr const char* kVoci[kNumCampiVolta] = {
    "Classe del calcestruzzo:", "Sigma amm. del cls:",     "Sigma amm. del ferro:",
    "Tau da taglio minima:",    "Tau da taglio massima:",  "Tau da taglio e torsione:",
    "Coeff. di omogeneizzazione:", "Luce lato maggiore (x):", "Luce lato minore (y):",
    "Altezza falda:",           "Altezza pilastri:",       "Carico uniforme:",
    "Pressione cinetica del vento:",
};

}  // namespace

int EtichettaCasellaVolta(int i) { return kEtichette[static_cast<std::size_t>(i)]; }
const char* VoceCasellaVolta(int i) { return kVoci[static_cast<std::size_t>(i)]; }

std::optional<std::string> UnitaEtichettaVolta(int etichetta, const std::string& sistema) {
    if (etichetta >= 9 && etichetta <= 12) return std::string("[cm]");
    if (etichetta < 1 || etichetta > 8 || (sistema != "ST" && sistema != "SI")) return std::nullopt;
    const std::string forza = sistema == "SI" ? "[daN" : "[kg";
    return forza + (etichetta <= 2 ? "/m\xC2\xB2]" : "/cm\xC2\xB2]");
}

}  // namespace dunor
