#include "modules/stair_knee_beam/report/scalag_elementi_secondari.h"

#include <cmath>

#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "runtime/format.h"

namespace dunor {

namespace {

std::string unisci(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "+" + b;
}

ElementoSecondarioSG testata(const TestataScalaG& t, bool sinistra, double h, const RisultatiScalaG& r) {
    ElementoSecondarioSG e;
    e.Titolo = sinistra ? "3.  TRAVE DI TESTATA SX (Riposo)" : "4.  TRAVE DI TESTATA DX (Arrivo)";
    e.ACapoDopo = sinistra ? 4 : 1;
    e.Momento = t.MomentoCampata, e.MomentoNegativo = t.MomentoAppoggio, e.Taglio = t.Taglio;
    e.Acciai = {{"Armatura inferiore", t.AreaInf, t.ArmInf}, {"Armatura superiore", t.AreaSup, t.ArmSup}};
    e.Testi = {{sinistra ? "Armatura di parete" : "Incremento armatura di parete", t.ArmParete}, {"Armatura a staffe", t.Staffe}};
    e.Altezza = h, e.AsseNeutro = t.AsseNeutro, e.MomentoResistente = t.MomentoUltimo;
    e.VRd = t.VRd, e.VRsd = t.VRsd, e.VRcd = t.VRcd;
    e.CoeffRara = r.RapportoRaraTestata, e.CoeffQP = r.RapportoQPTestata, e.CoeffFreq = r.RapportoFreqTestata;
    e.SigCRara = t.SigCRara, e.SigSRara = t.SigSRara, e.SigCQP = t.SigCQP, e.SigSQP = t.SigSQP;
    e.MomFessQP = t.MomFessQP, e.AmpiezzaQP = t.AmpiezzaFessQP, e.MomFessFreq = t.MomFessFreq, e.AmpiezzaFreq = t.AmpiezzaFessFreq;
    return e;
}

}  // namespace

std::vector<ElementoSecondarioSG> ElementiSecondariSG(const ProgettoScalaG& p, const DatiScalaG& d, const RisultatiScalaG& r) {
    std::vector<ElementoSecondarioSG> v;
    v.push_back(testata(p.TestataSx, true, d.AltezzaTraveTestataSx, r));
    v.push_back(testata(p.TestataDx, false, d.AltezzaTraveTestataDx, r));

    const PianerottoloScalaG& q = p.Pianerottolo;
    ElementoSecondarioSG l;
    const bool alleggerito = d.SolaioAlleggerito == 1;
    l.Titolo = alleggerito ? "5.  PIANEROTTOLO ALLEGGERITO (per un travetto)"
                           : "5.  PIANEROTTOLO A SOLETTA PIENA (fascia di un metro)";
    l.ACapoPrima = 2, l.ACapoDopo = 3;
    l.Momento = q.MomentoMaxPosTravetto, l.MomentoNegativo = q.MomentoMaxNegTravetto, l.Taglio = q.TaglioMaxTravetto;
    l.UnitaArea = alleggerito ? "[cm\xC2\xB2] " : "[cm\xC2\xB2/m] ";
    // The straight bottom bars with the bent ones (at the bottom in the span), the bent ones at
    // the top over the knee beams.
    l.Acciai = {{"Armatura inferiore", q.AreaInfPianerottolo, unisci(q.ArmInfPianerottolo, q.ArmPiegatiPianerottolo)},
                {"Armatura superiore", q.AreaSupPianerottolo, q.ArmPiegatiPianerottolo}};
    l.Testi = {{"Armatura di ripartizione", p.Ripartizione.ArmRipartizione}};
    l.Altezza = d.AltezzaPianerottolo, l.AsseNeutro = q.AsseNeutro, l.MomentoResistente = q.MomentoUltimo;
    l.VRd = q.VRd, l.VRsd = q.VRsd, l.VRcd = q.VRcd;
    l.CoeffRara = r.RapportoRaraPianerottolo, l.CoeffQP = r.RapportoQPPianerottolo, l.CoeffFreq = r.RapportoFreqPianerottolo;
    l.SigCRara = q.SigCRara, l.SigSRara = q.SigSRara, l.SigCQP = q.SigCQP, l.SigSQP = q.SigSQP;
    l.MomFessQP = q.MomFessQP, l.AmpiezzaQP = q.AmpiezzaFessQP, l.MomFessFreq = q.MomFessFreq, l.AmpiezzaFreq = q.AmpiezzaFessFreq;
    v.push_back(l);

    const GradinoScalaG& g = p.Gradino;
    ElementoSecondarioSG s;
    s.Titolo = "6.  GRADINO A SBALZO";
    s.EtichettaMomento = "Momento", s.Momento = g.MomentoGradino, s.ConMomentoNegativo = false;
    s.EtichettaTaglio = "Taglio", s.Taglio = g.TaglioGradino;
    s.Acciai = {{"Armatura a flessione", g.AreaFerriGradino, g.ArmGradino}};
    s.Testi = {{"Armatura a staffe", g.StaffeGradino}};
    s.Altezza = g.AltezzaGradino, s.AsseNeutro = g.AsseNeutroGradino, s.MomentoResistente = g.MomentoUltimoGradino;
    s.VRd = g.VRdGradino, s.VRsd = g.VRsdGradino, s.VRcd = g.VRcdGradino;
    s.CoeffRara = r.RapportoRaraGradino, s.CoeffQP = r.RapportoQPGradino, s.CoeffFreq = r.RapportoFreqGradino;
    s.SigCRara = g.SigCRaraGradino, s.SigSRara = g.SigSRaraGradino, s.SigCQP = g.SigCQPGradino, s.SigSQP = g.SigSQPGradino;
    s.MomFessQP = g.MomFessQPGradino, s.AmpiezzaQP = g.AmpiezzaFessQPGradino;
    s.MomFessFreq = g.MomFessFreqGradino, s.AmpiezzaFreq = g.AmpiezzaFessFreqGradino;
    v.push_back(s);
    return v;
}

EsitoElementoSG VerificheElementoSG(const ElementoSecondarioSG& e, const LimitiVerificheSLSG& l) {
    EsitoElementoSG x;
    const double d = e.Altezza - l.Copriferro;
    if (!(d > 0)) {
        x.errore = "l'altezza utile di \"" + e.Titolo.substr(e.Titolo.find_first_not_of("0123456789. ")) +
                   "\" non \xC3\xA8 positiva (altezza " + rt::format_number(e.Altezza, "0.0") + " cm, copriferro " +
                   rt::format_number(l.Copriferro, "0.0") + " cm)";
        return x;
    }
    const auto conta = [&](bool f) {
        if (f) ++x.Fallite;
        return f;
    };
    x.RapportoXD = e.AsseNeutro / d;
    x.AsseNeutro = conta(x.RapportoXD > l.RapportoAsseNeutroLim);
    x.MomentoResistente = conta(std::fabs(e.Momento) > std::fabs(e.MomentoResistente));
    // With stirrups the truss carries the shear: the concrete alone fails only with them.
    const double T = std::fabs(e.Taglio);
    x.VRd = conta(T > e.VRd && (T > e.VRsd || T > e.VRcd));
    x.VRsd = conta(T > e.VRsd);
    x.VRcd = conta(T > e.VRcd);
    x.SigCRara = conta(e.SigCRara > l.SigCLimRara);
    x.SigSRara = conta(e.SigSRara > l.SigSLim2);
    x.SigCQP = conta(e.SigCQP > l.SigCLimQP);
    x.SigSQP = conta(e.SigSQP > l.SigSLim);
    const double M = std::fabs(e.Momento);
    x.NonFessurataQP = e.MomFessQP > e.CoeffQP * M;
    x.LineaAmpiezzaQP = !x.NonFessurataQP && e.AmpiezzaQP > 0;
    x.AmpiezzaQP = x.LineaAmpiezzaQP && conta(e.AmpiezzaQP > l.WLim2);
    x.NonFessurataFreq = e.MomFessFreq > e.CoeffFreq * M;
    x.LineaAmpiezzaFreq = !x.NonFessurataFreq && e.AmpiezzaFreq > 0;
    x.AmpiezzaFreq = x.LineaAmpiezzaFreq && conta(e.AmpiezzaFreq > l.WLim1);
    return x;
}

}  // namespace dunor
