#include "modules/spread_footing/analysis/plinto_dati.h"

#include <stdexcept>

namespace dunor {

namespace {

// Box index → the value it feeds, in box order.
using Campo = double DatiPlinto::*;
constexpr std::array<Campo, kNumCampiPlinto> kCampi = {
    &DatiPlinto::Rck,
    &DatiPlinto::SigmaCAmm,
    &DatiPlinto::TauC0,
    &DatiPlinto::TauC1,
    &DatiPlinto::SigmaFeAmm,
    &DatiPlinto::Fcd,
    &DatiPlinto::TauRd,
    &DatiPlinto::AltezzaPlinto,
    &DatiPlinto::AltezzaRisega,
    &DatiPlinto::ProfonditaPlinto,
    &DatiPlinto::LarghezzaPlinto,
    &DatiPlinto::Copriferro,
    &DatiPlinto::AltezzaMagrone,
    &DatiPlinto::SporgenzaMagrone,
    &DatiPlinto::ProfonditaPilastro,
    &DatiPlinto::LarghezzaPilastro,
    &DatiPlinto::CordoloReggiCassero,
    &DatiPlinto::EccentricitaX,
    &DatiPlinto::EccentricitaY,
    &DatiPlinto::ProfonditaFalda,
    &DatiPlinto::PesoTerreno,
    &DatiPlinto::PesoTerrenoSaturo,
    &DatiPlinto::FiTerreno,
    &DatiPlinto::CoesioneTerreno,
    &DatiPlinto::ModuloEo,
    &DatiPlinto::ProfonditaPosa,
    &DatiPlinto::CaricoLimite,
    &DatiPlinto::CoeffSicurezza,
    &DatiPlinto::ForzaVertG1,
    &DatiPlinto::ForzaVertQ,
    &DatiPlinto::ForzaOrizXG1,
    &DatiPlinto::Fctd,
    &DatiPlinto::Fyk,
    &DatiPlinto::Fyd,
    &DatiPlinto::CoeffOmog,
    &DatiPlinto::RiduzioneTensioni,
    &DatiPlinto::ForzaOrizXQ,
    &DatiPlinto::MomentoXG1,
    &DatiPlinto::MomentoXQ,
    &DatiPlinto::ForzaOrizYG1,
    &DatiPlinto::ForzaOrizYQ,
    &DatiPlinto::MomentoYG1,
    &DatiPlinto::MomentoYQ,
    &DatiPlinto::ForzaVertG2,
    &DatiPlinto::ForzaOrizXG2,
    &DatiPlinto::ForzaOrizYG2,
    &DatiPlinto::MomentoXG2,
    &DatiPlinto::MomentoYG2,
    &DatiPlinto::PesoPlinto,
    &DatiPlinto::PesoTerrenoSovrastante,
};

Campo CampoDi(int i) {
    if (i < 0 || i >= kNumCampiPlinto) throw std::out_of_range("box index");
    return kCampi[static_cast<std::size_t>(i)];
}

}  // namespace

double& ValoreCampoPlinto(DatiPlinto& d, int i) { return d.*CampoDi(i); }
double ValoreCampoPlinto(const DatiPlinto& d, int i) { return d.*CampoDi(i); }

}  // namespace dunor
