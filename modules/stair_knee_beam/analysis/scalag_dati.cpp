#include "modules/stair_knee_beam/analysis/scalag_dati.h"

#include <stdexcept>

namespace dunor {

namespace {

using Campo = double DatiScalaG::*;
using D = DatiScalaG;
// Box index → the value it feeds, in box order; box 47 feeds none.
constexpr std::array<Campo, kNumCampiScalaG> kCampi = {
    &D::Rck, &D::SigmaCAmm, &D::TauC0, &D::TauC1, &D::TauTorsione, &D::SigmaFeAmm, &D::Fcd,
    &D::LuceRampa, &D::LucePianerottoloSx, &D::LucePianerottoloDx, &D::LuceSbalzoSx, &D::LuceSbalzoDx,
    &D::LarghezzaRampa, &D::LarghezzaTrombino, &D::LarghezzaPilastroSx, &D::LarghezzaPilastroDx,
    &D::DislivelloPianerottoli, &D::SpessoreSolettaRampa, &D::NumGradini, &D::AlzataGradino, &D::PedataGradino,
    &D::Copriferro, &D::AltezzaPianerottolo, &D::SfalsamentoRampe, &D::SpessoreSoletta, &D::LarghezzaPignatte,
    &D::LarghezzaTravetto, &D::InterasseTravetti, &D::BaseTraveGinocchio, &D::AltezzaTraveGinocchio,
    &D::BaseTraveTestataDx, &D::AltezzaTraveTestataDx, &D::BaseTraveTestataSx, &D::AltezzaTraveTestataSx,
    &D::CaricoG1Rampa, &D::CaricoG1Pianerottolo, &D::CaricoVariabile, &D::ForzaF1, &D::AscissaF1, &D::ForzaF2,
    &D::AscissaF2, &D::MomentoM1, &D::AscissaM1, &D::MomentoM2, &D::AscissaM2, &D::LuceSolaioOrtogonale,
    &D::CaricoPermSolaioOrtogonale, nullptr, &D::CaricoG1GinocchioSx, &D::CaricoQkGinocchioSx,
    &D::CaricoG1GinocchioRampa, &D::CaricoQkGinocchioRampa, &D::CaricoG1GinocchioDx, &D::CaricoQkGinocchioDx,
    &D::TauRd, &D::Fctd, &D::Fyk, &D::Fyd, &D::CoeffOmog, &D::CaricoVarSolaioOrtogonale, &D::CaricoG2Rampa,
    &D::CaricoG2Pianerottolo, &D::CaricoG2GinocchioSx, &D::CaricoG2GinocchioRampa, &D::CaricoG2GinocchioDx,
};

Campo CampoDi(int i) {
    if (i < 0 || i >= kNumCampiScalaG) throw std::out_of_range("box index");
    return kCampi[static_cast<std::size_t>(i)];
}

}  // namespace

double* ValoreCampoScalaG(DatiScalaG& d, int i) {
    const Campo c = CampoDi(i);
    return c ? &(d.*c) : nullptr;
}

const double* ValoreCampoScalaG(const DatiScalaG& d, int i) {
    const Campo c = CampoDi(i);
    return c ? &(d.*c) : nullptr;
}

}  // namespace dunor
