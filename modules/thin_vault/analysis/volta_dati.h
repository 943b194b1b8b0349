#pragma once
// The thin vault's input record: the thirteen box texts and their values, and the stress mode.
// Lengths in cm, stresses in kg/cm² (daN/cm² with "SI"), loads in kg/m² (daN/m²); the
// homogenisation coefficient is a pure number. The steel grade is the program's (Fyk, TipoAcciaio):
// the project does not store it.
#include <array>
#include <string>

#include "common/util/campi_caselle.h"

namespace dunor {

inline constexpr int kNumCampiVolta = 13;

// The boxes TXT_Dati(0) … TXT_Dati(12).
enum CasellaVolta : int {
    kVoRck = 0,
    kVoSigmaCAmm,
    kVoSigmaFeAmm,
    kVoTauC0,
    kVoTauC1,
    kVoTauTorsione,
    kVoCoeffOmog,
    kVoLuceX,
    kVoLuceY,
    kVoAltezzaFalda,
    kVoAltezzaPilastri,
    kVoCaricoUniforme,
    kVoPressioneVento,
};

struct DatiVolta {
    // The box texts as typed, and the values LeggiDatiMaschera reads from them.
    std::array<std::string, kNumCampiVolta> TestoDati{};
    double Rck = 0, SigmaCAmm = 0, SigmaFeAmm = 0, TauC0 = 0, TauC1 = 0, TauTorsione = 0;
    double CoeffOmogeneizzazione = 0;
    double LuceX = 0, LuceY = 0, AltezzaFalda = 0, AltezzaPilastri = 0;
    double CaricoUniforme = 0, PressioneVento = 0;
    // 1: the allowable stresses follow Rck (boxes 1 to 5 locked); 0: typed.
    int ModoTensioni = 0;

    bool operator==(const DatiVolta&) const = default;
};

// Box i → the value it feeds.
inline constexpr auto kCampiCaselleVolta = TabellaCampi<DatiVolta, kNumCampiVolta>(
    &DatiVolta::Rck, &DatiVolta::SigmaCAmm, &DatiVolta::SigmaFeAmm, &DatiVolta::TauC0, &DatiVolta::TauC1,
    &DatiVolta::TauTorsione, &DatiVolta::CoeffOmogeneizzazione, &DatiVolta::LuceX, &DatiVolta::LuceY,
    &DatiVolta::AltezzaFalda, &DatiVolta::AltezzaPilastri, &DatiVolta::CaricoUniforme, &DatiVolta::PressioneVento);

// LeggiDatiMaschera: every box text into its value, with either separator; "", ",", "-" and a
// text without a leading number read 0, "12 cm" 12.
void LeggiDatiMaschera(DatiVolta& d);

}  // namespace dunor
