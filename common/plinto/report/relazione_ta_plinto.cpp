// The allowable-stress report: method, scheme, plan, data, actions, stresses and checks of
// both directions and of the soil, the material quantities.
#include "common/plinto/report/relazione_ta_plinto.h"

#include <cmath>

#include "common/plinto/report/scrittore_plinto.h"

namespace dunor {

using relazione_plinto::kCm2;
using relazione_plinto::kM3;
using relazione_plinto::ScrittorePlinto;

namespace {

std::string W(double v) { return relazione::ScrittoreRelazione::W(v); }
std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }

void dati(ScrittorePlinto& w) {
    const DatiPlinto& d = w.d;
    const MaterialiCalcolo& m = w.m;
    w.testo("1.  DATI GEOMETRICI ED ELASTICI");
    w.acapo(2);
    const auto cm = [&](const char* l, double x) { w.riga(475, l, "[cm] ", w.Digitato(x)); };
    cm("Larghezza plinto (dir.X)", d.LarghezzaPlinto);
    cm("Profondit\xC3\xA0 plinto (dir.Y)", d.ProfonditaPlinto);
    cm("Altezza plinto", d.AltezzaPlinto);
    cm("Altezza risega", d.AltezzaRisega);
    cm("Profondit\xC3\xA0 pilastro (dir.Y)", d.ProfonditaPilastro);
    cm("Larghezza pilastro (dir.X)", d.LarghezzaPilastro);
    if (d.EccentricitaY > 0) cm("Eccentricit\xC3\xA0 pilastro direzione base", d.EccentricitaY);
    if (d.EccentricitaX > 0) cm("Eccentricit\xC3\xA0 pilastro direzione larghezza", d.EccentricitaX);
    if (d.CordoloReggiCassero > 0) cm("Cordolo reggicassero", d.CordoloReggiCassero);
    cm("Spessore magrone", d.AltezzaMagrone);
    cm("Sporgenza magrone", d.SporgenzaMagrone);
    w.riga(475, "Copriferro", "[cm] ", w.Digitato(d.Copriferro));
    const bool riduzione = d.RiduzioneTensioni > 0;
    if (riduzione) w.riga(481, "Riduzione tensioni", "[%] ", w.Digitato(d.RiduzioneTensioni));
    w.acapo(1);

    const std::string us = w.UF() + kCm2;
    w.riga(510, "Classe del calcestruzzo", "", m.ClasseCls);
    w.tab(w.Tsig());
    w.testo("Resistenza caratteristica cubica (R");
    w.pedice("ck");
    w.testo(")\t" + w.UF() + "/cm\xC2\xB2]" + rt::number_text(d.Rck));
    w.acapo(1);
    w.simbolica(w.Tsig(), "Tensione ammissibile del cls (", "s", "c,amm", us, w.Digitato(d.SigmaCAmm));
    w.simbolica(w.Tsig(), "Tensione tang. minima da taglio (", "t", "C0", us, w.Digitato(d.TauC0));
    w.simbolica(w.Tsig(), "Tensione tang. massima da taglio (", "t", "C1", us, w.Digitato(d.TauC1));
    if (riduzione) w.simbolica(w.Tsig(), "Tensione amm. ridotta del cls (", "s", "c,rid", us, W(w.k.SigmaCRidotta));
    w.tab(510);
    w.acapo(1);
    w.riga(510, "Tipo di acciaio", "", m.TipoAcciaio);
    w.simbolica(w.Tsig(), "Tensione ammissibile dell'acciaio (", "s", "f,amm", us, w.Digitato(d.SigmaFeAmm));
    if (riduzione)
        w.simbolica(w.Tsig(), "Tensione amm. ridotta dell'acciaio (", "s", "f,rid", us, W(w.k.SigmaFeRidotta));
    w.riga(510, "Coeff. di omogeneizzazione", "", w.Digitato(d.CoeffOmog));
    w.acapo(1);

    if (w.c.CheckSigTer) w.riga(w.Tsig(), "Carico di esercizio del terreno", us, w.Digitato(d.CaricoLimite));
    w.riga(475, "Profondita di posa", "[cm] ", w.Digitato(d.ProfonditaPosa));
    if (w.c.CheckFalda) w.riga(475, "Profondita della falda", "[cm] ", w.Digitato(d.ProfonditaFalda));
    const std::string up = w.UF() + kM3;
    if (w.c.PesoTerrenoAttivo) w.riga(w.Tpeso(), "Peso dell'unit\xC3\xA0 di volume del terreno", up, w.Digitato(d.PesoTerreno));
    if (w.c.PesoSaturoAttivo) w.riga(w.Tpeso(), "Peso dell'unit\xC3\xA0 di volume saturo", up, w.Digitato(d.PesoTerrenoSaturo));
    w.riga(487, "Angolo di attrito interno del terreno", "[\xC2\xB0] ", w.Digitato(d.FiTerreno));
    w.riga(w.Tsig(), "Coesione", us, w.Digitato(d.CoesioneTerreno));
    if (w.c.ModuloEoAttivo) w.riga(w.Tsig(), "Modulo non drenato", us, w.Digitato(d.ModuloEo));
    w.riga(510, "Coefficiente di sicurezza", "", w.Digitato(d.CoeffSicurezza));
    if (w.r.Portanza.Calcolata) w.riga(w.Tsig(), "Carico limite di rottura del terreno", us, F(w.r.Portanza.QLimite, "#.##"));
    w.riga(w.Tsig(), "Carico limite di esercizio del terreno", us, F(w.r.TensioneRifTerreno, "0.0"), 3);
}

void azioni(ScrittorePlinto& w) {
    const PlintoCalcolo& k = w.k;
    w.dimensione(11);
    w.testo("2.  AZIONI");
    w.acapo(2);
    const std::string ut = w.Ut() + "] ", um = w.Ut() + "\xC2\xB7m] ";
    w.riga(w.Tforza(), "Forza verticale", ut, W(w.T(k.FvD.Totale())));
    w.riga(w.Tforza(), "Peso proprio del plinto", ut, W(w.T(k.PesoPlintoD)));
    w.riga(w.Tforza(), "Peso del terreno sovrastante", ut, W(w.T(k.PesoTerrenoD)));
    if (k.FxD.Totale() != 0) w.riga(w.Tforza(), "Forza orizzontale in direzione X", ut, W(w.T(k.FxD.Totale())));
    if (k.FyD.Totale() != 0) w.riga(w.Tforza(), "Forza orizzontale in direzione Y", ut, W(w.T(k.FyD.Totale())));
    if (k.MxD.Totale() != 0) w.riga(w.Tmom(), "Momento in direzione X", um, W(w.T(k.MxD.Totale())));
    if (k.MyD.Totale() != 0) w.riga(w.Tmom(), "Momento in direzione Y", um, W(w.T(k.MyD.Totale())));
    w.acapo(2);
}

struct DirezioneTA {
    const char* nome;
    double M, V, sc, ss, tau, As;
    const SommeDirezionePlinto& f;
};

void direzione(ScrittorePlinto& w, const DirezioneTA& x) {
    const DatiPlinto& d = w.d;
    w.grassetto(true);
    w.testo(std::string(" Direzione ") + x.nome);
    w.acapo(1);
    w.riga(w.Tmom(), "Momento massimo", w.Ut() + "\xC2\xB7m] ", F(x.M * w.u() / 100000, "0.0"));
    w.riga(w.Tforza(), "Taglio massimo", w.Ut() + "]", F(x.V * w.u() / 1000, " 0.0;-0.0"), 2);
    const std::string us = w.UF() + kCm2;
    w.verifica(x.sc > w.k.SigmaCRidotta);
    w.simbolica(w.Tsig(), "Tensione massima nel calcestruzzo (", "s", "c max", us, W(x.sc));
    w.verifica(x.ss > w.k.SigmaFeRidotta);
    w.simbolica(w.Tsig(), "Tensione massima nell'acciaio (", "s", "f max", us, W(x.ss));
    w.verifica(x.tau > d.TauC1);
    w.simbolica(w.Tsig(), "Tensione tangenziale massima (", "t", "c max", us, W(x.tau));
    const auto barre = [&](const char* l, double a, const std::string& t) {
        w.riga(468, l, "[cm\xC2\xB2] ", F(a, "0.0") + " (" + t + ")");
    };
    barre("Armatura a flessione", x.As, x.f.ArmFlessione);
    barre("Armatura a taglio (staffe)", x.f.AreaStaffeFornita, x.f.ArmStaffe);
    if (x.f.AreaPiegati > 0) {
        std::string t = x.f.TestoPiegati;
        if (!x.f.TestoPiegatiMed.empty()) t = t.empty() ? x.f.TestoPiegatiMed : SommaFerri(t, x.f.TestoPiegatiMed);
        barre("Armatura a taglio (piegati)", x.f.AreaPiegati, t);
    }
    w.acapo(1);
}

void verifiche(ScrittorePlinto& w) {
    const VerifichePlinto& v = w.v;
    w.dimensione(11);
    w.testo("3.  SOLLECITAZIONI E VERIFICHE");
    w.acapo(2);
    direzione(w, {"X", w.p.MomentoMaxX, w.p.TaglioMaxX, v.SigmaCX, v.SigmaSX, v.TauX, w.s.X.AreaFerri, w.s.X});
    direzione(w, {"Y", w.p.MomentoMaxY, w.p.TaglioMaxY, v.SigmaCY, v.SigmaSY, v.TauY, w.s.Y.AreaFerri, w.s.Y});
    // The largest pressure of the base, at its corner under both moments, against the soil's.
    const double pmax = w.r.Pressioni.Massima, rif = w.r.TensioneRifTerreno;
    w.verifica(pmax > rif);
    w.tab(w.Tsig());
    w.testo("Tensione massima nel terreno (");
    w.simbolo("s");
    w.pedice("t max");
    w.testo(")\t" + w.UF() + kCm2 + F(pmax, pmax == std::trunc(pmax) ? "0" : "0.00") + w.segno + F(rif, "0.0"));
    w.acapo(1);
    w.fine_riga();
    w.acapo(3);
}

}  // namespace

EsitoRelazione CreaFileRTF_TA_Plinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c) {
    return relazione_plinto::Scrivi(box, c, [](ScrittorePlinto& w) {
        w.titolo();
        w.sinistra();
        w.testo("Metodo di verifica: Tensioni Ammissibili");
        w.acapo(2);
        w.schema(true);
        w.pianta();
        w.passo(10, [&] { dati(w); });
        w.passo(11, [&] { azioni(w); });
        w.passo(12, [&] { verifiche(w); });
        w.passo(13, [&] { w.computo("4.  COMPUTO MATERIALI "); });
    });
}

}  // namespace dunor
