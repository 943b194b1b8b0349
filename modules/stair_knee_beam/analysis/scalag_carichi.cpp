#include "modules/stair_knee_beam/analysis/scalag_carichi.h"

#include <algorithm>
#include <cmath>

#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

FinitureScala FinitureScalaG(const AmbienteCarichiScalaG& a) { return FinitureDaOpzioni(a.opzioni, a.TipoCaricoFiniture); }

CarichiStrato CarichiRampaScalaG(const DatiScalaG& d, const GeometriaScalaG& g, const AmbienteCarichiScalaG& a) {
    // The flight of this stair is always a solid slab spanning between the two knee beams; its
    // screed fills the steps and weighs as laid flat.
    SezioneScala s;
    s.alleggerito = false;
    s.altezza = d.SpessoreSolettaRampa;
    s.larghezza = d.LarghezzaRampa;
    s.peso_cls = a.PesoSpecCls;
    GradiniScala gr;
    gr.alzata = d.AlzataGradino;
    gr.pedata = d.PedataGradino;
    gr.angolo = g.AngoloRampa;
    gr.massetto_inclinato = false;
    return CarichiRampa(s, gr, FinitureScalaG(a));
}

CarichiStrato CarichiPianerottoloScalaG(const DatiScalaG& d, const AmbienteCarichiScalaG& a) {
    SezioneScala s;
    s.alleggerito = d.SolaioAlleggerito == 1;
    s.altezza = d.AltezzaPianerottolo;
    s.spessore_soletta = d.SpessoreSoletta;
    s.larghezza_travetto = d.LarghezzaTravetto;
    s.interasse = d.InterasseTravetti;
    s.larghezza = d.LarghezzaRampa;
    s.peso_cls = a.PesoSpecCls;
    return CarichiPianerottolo(s, FinitureScalaG(a));
}

ForzaF1ScalaG ForzaF1DiScalaG(const DatiScalaG& d, const AmbienteCarichiScalaG& a) {
    const StatoOpzioniModulo& o = a.opzioni;
    const double b = d.BaseTraveGinocchio;
    const double h = d.AltezzaTraveGinocchio;
    const double delta = std::abs(d.DislivelloPianerottoli);
    ForzaF1ScalaG f;
    f.PesoTraveDiPiano = a.PesoSpecCls * h * b / 10000;
    // A beam deeper than the storey difference leaves no room for a wall: no load, never an
    // upward one.
    f.CaricoTompagno = o.Tompagno ? o.IncTompagno * std::max(delta - h, 0.0) * (b / 100) / 100 : 0;
    if (d.AzioniSolaioAdiacente == 1) {
        const double Lo = d.LuceSolaioOrtogonale;
        const double l = d.LuceRampa + d.LucePianerottoloSx;
        const double q = f.PesoTraveDiPiano + Lo * d.CaricoPermSolaioOrtogonale / 2 / 100;
        f.ForzaF1Perm = l * q / 100 / 2;
        f.ForzaF1Tompagno = l * f.CaricoTompagno / 100 / 2;
        f.ForzaF1Var = l * (Lo * d.CaricoVarSolaioOrtogonale / 2 / 100) / 100 / 2;
        f.AscissaF1 = l;
        f.ForzaF1 = f.ForzaF1Var + f.ForzaF1Tompagno + f.ForzaF1Perm;
    }
    return f;
}

CarichiGinocchioScalaG CarichiGinocchioDiScalaG(const DatiScalaG& d, const GeometriaScalaG& g,
                                               const AmbienteCarichiScalaG& a) {
    const StatoOpzioniModulo& o = a.opzioni;
    const double gamma = a.PesoSpecCls;
    const double b = d.BaseTraveGinocchio;
    const double h = d.AltezzaTraveGinocchio;
    const double br = d.LarghezzaRampa;
    const double delta = std::abs(d.DislivelloPianerottoli);
    const double Lp = d.LarghezzaTrombino / 2 + br;  // the landing's share carried by one knee beam
    const double p = d.PedataGradino;
    const double peso = gamma * h * b / 10000;
    // The infill wall stands on the beam that carries it, as thick as the beam is wide; where
    // the beam is deeper than the wall would be high there is no wall (a negative height would
    // lift the beam).
    const auto tompagno = [&](double altezza, double base) {
        return o.Tompagno ? o.IncTompagno * std::max(altezza, 0.0) * (base / 100) / 100 : 0.0;
    };
    CarichiGinocchioScalaG k;
    k.CaricoG1Gradino = p * d.CaricoG1Rampa / 100;
    k.CaricoG2Gradino = p * d.CaricoG2Rampa / 100;
    k.CaricoQkGradino = p * d.CaricoVariabile / 100;

    k.CaricoG1GinocchioSx = peso + Lp * d.CaricoG1Pianerottolo / 100;
    k.CaricoG2GinocchioSx = Lp * d.CaricoG2Pianerottolo / 100 + tompagno(delta - h, b);
    k.CaricoQkGinocchioSx = Lp * d.CaricoVariabile / 100;

    k.CaricoG1GinocchioRampa = peso / std::cos(g.AngoloRampa) + br * d.CaricoG1Rampa / 100;
    // Along the flight the wall's height runs from Δ − h to 2Δ − h: its mean, 1.5Δ − h.
    k.CaricoG2GinocchioRampa = br * d.CaricoG2Rampa / 100 + tompagno((3 * delta - 2 * h) / 2, b);
    k.CaricoQkGinocchioRampa = br * d.CaricoVariabile / 100;

    k.CaricoG1GinocchioDx = peso + Lp * d.CaricoG1Pianerottolo / 100;
    k.CaricoG2GinocchioDx = Lp * d.CaricoG2Pianerottolo / 100 + tompagno(2 * delta - h, b);
    k.CaricoQkGinocchioDx = Lp * d.CaricoVariabile / 100;
    if (d.AzioniSolaioAdiacente == 1) {
        k.CaricoG1GinocchioDx += d.LuceSolaioOrtogonale * d.CaricoPermSolaioOrtogonale / 2 / 100;
        k.CaricoQkGinocchioDx += d.LuceSolaioOrtogonale * d.CaricoVarSolaioOrtogonale / 2 / 100;
    }

    k.PesoTraveTestataSx = gamma * d.AltezzaTraveTestataSx * d.BaseTraveTestataSx / 10000;
    k.PesoTraveTestataDx = gamma * d.AltezzaTraveTestataDx * d.BaseTraveTestataDx / 10000;
    k.TompagnoTestataSx = tompagno(delta - d.AltezzaTraveTestataSx, d.BaseTraveTestataSx);
    k.TompagnoTestataDx = tompagno(2 * delta - d.AltezzaTraveTestataDx, d.BaseTraveTestataDx);
    return k;
}

std::string TestoInteroODecimaleScalaG(double v) {
    return rt::format_number(v, v == std::floor(v) ? "0" : "0.0");
}

std::vector<int> AnalisiCarichiScalaG(DatiScalaG& d, const GeometriaScalaG& g, const AmbienteCarichiScalaG& a,
                                      std::string_view gruppo) {
    std::vector<int> scritte;
    if (d.PedataGradino == 0) return scritte;
    const auto testo = [&](int i, std::string t) {
        d.TXT_Dati[static_cast<std::size_t>(i)] = std::move(t);
        scritte.push_back(i);
    };
    if (gruppo == "Ramp" || gruppo == "Pian") {
        const bool rampa = gruppo == "Ramp";
        const CarichiStrato c = rampa ? CarichiRampaScalaG(d, g, a) : CarichiPianerottoloScalaG(d, a);
        d.LarghezzaStriscia = c.B;
        testo(rampa ? kSgCaricoG1Rampa : kSgCaricoG1Pianerottolo, rt::format_number(c.G1, "0.0"));
        testo(rampa ? kSgCaricoG2Rampa : kSgCaricoG2Pianerottolo, rt::format_number(c.G2, "0.0"));
    } else if (gruppo == "Forza") {
        const ForzaF1ScalaG f = ForzaF1DiScalaG(d, a);
        d.PesoTraveDiPiano = f.PesoTraveDiPiano;
        d.CaricoTompagno = f.CaricoTompagno;
        d.ForzaF1Perm = f.ForzaF1Perm;
        d.ForzaF1Tompagno = f.ForzaF1Tompagno;
        d.ForzaF1Var = f.ForzaF1Var;
        d.Dati[kSgPesoTraveETompagno] = f.CaricoTompagno + f.PesoTraveDiPiano;
        testo(kSgForzaF1, TestoInteroODecimaleScalaG(f.ForzaF1));
        testo(kSgAscissaF1, rt::number_text(f.AscissaF1));
        testo(kSgPesoTraveETompagno, TestoInteroODecimaleScalaG(f.CaricoTompagno + f.PesoTraveDiPiano));
    }
    // The knee beam takes the loads as their boxes show them.
    LeggiDatiMaschera(d);
    const CarichiGinocchioScalaG k = CarichiGinocchioDiScalaG(d, g, a);
    d.CaricoG1Gradino = k.CaricoG1Gradino;
    d.CaricoG2Gradino = k.CaricoG2Gradino;
    d.CaricoQkGradino = k.CaricoQkGradino;
    d.PesoTraveTestataSx = k.PesoTraveTestataSx;
    d.PesoTraveTestataDx = k.PesoTraveTestataDx;
    d.TompagnoTestataSx = k.TompagnoTestataSx;
    d.TompagnoTestataDx = k.TompagnoTestataDx;
    const std::pair<int, double> linee[] = {
        {kSgCaricoG1GinocchioSx, k.CaricoG1GinocchioSx},       {kSgCaricoG2GinocchioSx, k.CaricoG2GinocchioSx},
        {kSgCaricoQkGinocchioSx, k.CaricoQkGinocchioSx},       {kSgCaricoG1GinocchioRampa, k.CaricoG1GinocchioRampa},
        {kSgCaricoG2GinocchioRampa, k.CaricoG2GinocchioRampa}, {kSgCaricoQkGinocchioRampa, k.CaricoQkGinocchioRampa},
        {kSgCaricoG1GinocchioDx, k.CaricoG1GinocchioDx},       {kSgCaricoG2GinocchioDx, k.CaricoG2GinocchioDx},
        {kSgCaricoQkGinocchioDx, k.CaricoQkGinocchioDx},
    };
    for (const auto& [i, v] : linee) testo(i, rt::format_number(v, "0"));
    LeggiDatiMaschera(d);
    return scritte;
}

}  // namespace dunor
