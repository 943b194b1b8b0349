// The allowable-stress report's project data: geometry, optional elements, top loads, the ground
// profile, the soil layers with their lower profiles, the seismic parameters and the materials.
#include <cmath>
#include <numbers>

#include "modules/retaining_wall/report/relazione_ta.h"
#include "runtime/format.h"

namespace dunor {
namespace {

constexpr double kGradi = 180 / std::numbers::pi;

std::string fmt(double v, const char* p) { return rt::format_number(v, p); }
// An input: "0" for a whole number, else the format given, with every decimal it has.
std::string digitato_o(double v, const char* p) { return ValoreDigitato(v, v == std::trunc(v) ? "0" : p); }

// A value cell: the fragment and its leading blanks.
std::string cella(const std::string& valore, int spazi) { return "{\\f1 " + valore + "}" + std::to_string(spazi); }

void righe_geometria(ScrittoreRelazioneMuroTA& w) {
    const DatiMuro& d = w.d;
    const std::string cm = "[cm] ";
    const auto riga = [&](const char* e, double v, double tab = 0, const std::string& u = "[cm] ",
                          const char* f = "0", double tab_si = 0) {
        RigaValoreMuro r;
        r.Etichetta = e;
        r.TabST = tab;
        r.TabSI = tab_si;
        r.UnitaMisura = u;
        r.Valore = ValoreDigitato(v, f);  // every line but the base's inclination is an input
        w.riga(r);
    };
    riga("Altezza del muro", d.AltezzaMuro);
    riga("Spessore in testa", d.SpessoreTesta);
    riga("Spessore al piede", d.SpessorePiede);
    riga("Pendenza paramento interno", d.PendenzaParamento, 12.15, "[%] ");
    riga("Altezza fondazione a monte", d.AltezzaFondMonte, 11.975);
    riga("Altezza fondazione a valle", d.AltezzaFondValle);
    riga("Altezza fondazione al centro", d.AltezzaFondCentro);
    riga("Larghezza fondazione", d.LarghezzaFondazione);
    riga("Larghezza sbalzo interno", d.LarghezzaSbalzoMonte);
    riga("Profondit\xC3\xA0 di posa (rispetto al terreno a valle)", d.ProfonditaPosa);
    if (d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0) {
        riga("Posizione mensola aerea (rispetto alla sommit\xC3\xA0 muro)", d.PosizioneMensolaAerea);
        riga("Lunghezza mensola aerea", d.LunghezzaMensolaAerea);
        riga("Spessore mensola aerea all'incastro", d.SpessoreMensolaAereaIncastro);
        riga("Spessore mensola aerea all'estremit\xC3\xA0", d.SpessoreMensolaAereaEstremita);
    }
    if (d.Sperone == 1) {
        riga("Lunghezza sperone", d.LunghezzaSperone);
        riga("Spessore sperone all'incastro", d.SpessoreSperoneIncastro);
        riga("Spessore sperone all'estremit\xC3\xA0", d.SpessoreSperoneEstremita);
    }
    if (d.Falda == 1 && d.ProfonditaFalda > 0)
        riga("Profondit\xC3\xA0 falda (rispetto a sommit\xC3\xA0 muro)", d.ProfonditaFalda);
    riga("Peso specifico del muro", d.PesoSpecificoMuro, 11.45, w.u_peso(), "0", 11.2);
    riga("Attrito fondazione-terreno (f = f'/~g_{f})", d.AttritoFondazione, 12.95, "", "0.0000");
    {
        RigaValoreMuro r;
        r.Etichetta = "Inclinazione piano di scorrimento fondazione";
        r.TabST = 12.3;
        r.UnitaMisura = "[\xC2\xB0] ";
        r.Valore = fmt(w.r.InclinazioneBase * kGradi, "0.0000");
        w.riga(r);
    }
    const std::string uf = w.UMForza + "] ";
    if (d.ForzaOrizzontaleTesta != 0) {
        riga("Forza orizzontale in testa al muro", d.ForzaOrizzontaleTesta, 12.1, uf, "0", 11.85);
        riga("Distanza di Fo dallo spigolo in alto a sinistra", d.DistanzaFo, 11.975);
    }
    if (d.ForzaVerticaleTesta != 0) {
        riga("Forza verticale in testa al muro", d.ForzaVerticaleTesta, 12.1, uf, "0", 11.85);
        riga("Distanza di Fv dallo spigolo in alto a sinistra", d.DistanzaFv, 11.975);
    }
    if (d.MomentoTesta != 0)
        riga("Momento concentrato in testa al muro", d.MomentoTesta, 13.675, w.UMForza + "\xC2\xB7m] ", "0", 13.425);
    RigaValoreMuro r;
    r.Etichetta = "Copriferro";
    r.TabST = 11.975;
    r.UnitaMisura = cm;
    r.Valore = ValoreDigitato(d.Copriferro, d.Copriferro == std::trunc(d.Copriferro) ? "0" : "0.0");
    r.ACapo = 2;
    w.riga(r);
}

void tabella_profilo(ScrittoreRelazioneMuroTA& w) {
    const DatiMuro& d = w.d;
    const int n = d.NumLatiProfilo;
    const auto lato = [&](const std::vector<double>& v, int i) {
        return static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
    };
    if (n > 0) {
        w.titolo_tabella("Profilo del terreno e sovraccarico");
        w.grassetto(false);
        TableCells t(5, n + 1);
        t(1, 1) = "{\\f1 Lato}12";
        t(2, 1) = "{\\f1 L\\f1\\dn5\\fs13 x\\f1\\dn0\\fs16\\b0  [cm]}11";
        t(3, 1) = "{\\f2 D\\f1 h\\f1\\b0\\fs16  [cm]}11";
        t(4, 1) = "{\\f2\\fs20 e\\f1\\b0\\fs16  [\xC2\xB0]}13";
        t(5, 1) = "{\\f1 q\\b0\\fs16  " + w.UMForza + "/m\xC2\xB2]}8";
        for (int i = 1; i <= n; ++i) {
            const double lx = lato(d.LatoLx, i), dh = lato(d.LatoDh, i), q = lato(d.LatoQ, i);
            t(1, i + 1) = "{\\f1\\b " + std::to_string(i) + "}15";
            const std::string a = ValoreDigitato(lx, "0"), b = ValoreDigitato(dh, "0"), e = ValoreDigitato(q, "0");
            t(2, i + 1) = cella(a, SpaziCella(15, 3, 4, a));
            t(3, i + 1) = cella(b, SpaziCella(15, 3, 4, b));
            // A vertical side has no slope to give.
            if (lx > 0) {
                const std::string s = fmt(std::atan(dh / lx) * kGradi, "0.0000");
                t(4, i + 1) = cella(s, SpaziCella(14, 2, 5, s));
            }
            t(5, i + 1) = cella(e, SpaziCella(15, 4, 5, e));
        }
        w.tabella(t, "1984;1984;1984;1984;1984");
        w.acapo(1);
    }
    w.acapo(1);
}

void tabella_strati(ScrittoreRelazioneMuroTA& w) {
    const DatiMuro& d = w.d;
    const int n = std::min<int>(d.NumStrati, static_cast<int>(d.Strati.size()) - 1);
    if (n <= 0) return;
    const bool cantina = EMuroCantina(d);
    w.titolo_tabella("Caratteristiche del terreno");
    TableCells t(10, n + 2);
    const std::string cm2 = "{\\f1\\fs16 " + w.UMForza + "/cm\xC2\xB2]}";
    const std::string m3 = "{\\f1\\fs16 " + w.UMForza + "/m\xC2\xB3]}" + (w.SI ? "2" : "3");
    t(1, 1) = "{\\f1\\fs18\\b\\dn3 Strato\\dn0}2";
    t(2, 1) = "{\\f1\\fs18\\dn3 H\\f1\\fs12\\dn8 i\\dn0 }7";
    t(3, 1) = "{\\f2\\fs19 g\\f1\\dn7\\fs12 t\\dn0 }7";
    t(4, 1) = cantina ? "{\\f2\\fs19\\i f\\f1\\b0\\fs13 ( * ) }4" : "{\\f2\\fs19\\i\\dn3 f\\dn0 }7";
    t(5, 1) = cantina ? "{\\f1\\fs18 C\\b0\\fs13 ( * )\\f1\\dn5 }7" : "{\\f1\\fs18\\dn3 C\\dn0 }7";
    t(6, 1) = cantina ? "{\\f2\\fs19\\i d\\f1\\b0\\fs13 ( * )\\f1\\dn5 }4" : "{\\f2\\fs19\\i\\dn3 d\\dn0 }7";
    t(7, 1) = "{\\f1\\fs18 C\\f1\\dn5\\fs12 a\\f1\\dn0 }6";
    t(8, 1) = "{\\f1\\fs18\\dn3 E\\f1\\dn0 }7";
    t(9, 1) = "{\\f2\\fs18 g\\f1\\dn7\\fs12 sat\\dn0 }5";
    t(10, 1) = "{\\f1\\fs18 C\\dn5\\fs12 u\\dn0 }6";
    t(1, 2) = "\r";
    t(2, 2) = "{\\f1\\b0\\fs16 [cm]}5";
    t(3, 2) = m3;
    t(4, 2) = "{\\f1\\fs16 [\xC2\xB0]}6";
    t(5, 2) = cm2;
    t(6, 2) = "{\\f1\\fs16 [\xC2\xB0]}6";
    t(7, 2) = cm2;
    t(8, 2) = cm2;
    t(9, 2) = m3;
    t(10, 2) = cm2;
    for (int i = 1; i <= n; ++i) {
        const StratoTerreno& s = d.Strati[static_cast<std::size_t>(i)];
        const int r = i + 2;
        t(1, r) = "{\\f1\\b " + std::to_string(i) + "}7";
        if (i == n) {
            // The last layer reaches any depth.
            t(2, r) = "{\\f1 ---}6";
        } else {
            const std::string h = ValoreDigitato(s.AltezzaStrato, "0");
            t(2, r) = "{\\f1\\b0 " + h + "}" + std::to_string(SpaziCella(7, 3, 4, h));
        }
        const auto metti = [&](int col, const std::string& v, int a, int b, int c) {
            t(col, r) = cella(v, SpaziCella(a, b, c, v));
        };
        metti(3, ValoreDigitato(s.PesoSpecifico, "0"), 7, 3, 4);
        metti(4, digitato_o(s.AngoloAttrito, "0.0000"), 7, 6, 7);
        metti(5, digitato_o(s.Coesione, "0.00"), 7, 5, 6);
        metti(6, digitato_o(s.AttritoTerraMuro, "0.0000"), 8, 6, 7);
        metti(7, digitato_o(s.Adesione, "0.000"), 7, 5, 6);
        metti(8, ValoreDigitato(s.ModuloEdometrico, "0"), 7, 3, 4);
        metti(9, ValoreDigitato(s.PesoSaturo, "0"), 7, 3, 4);
        metti(10, digitato_o(s.CoesioneNonDrenata, "0.000"), 7, 5, 6);
    }
    w.tabella(t, "992;992;992;992;992;992;992;992;992;992");
    w.acapo(1);

    if (n > 1) {
        w.box.SetSelFontName("Verdana");
        w.acapo(1);
        w.box.SetSelUnderline(false);
        for (int i = 1; i < n; ++i) {
            const StratoTerreno& s = d.Strati[static_cast<std::size_t>(i)];
            w.titolo_tabella("Profilo inferiore strato n." + std::to_string(i) + " (H_{i}=" +
                             NumeroSemplice(s.AltezzaStrato) + ")");
            w.grassetto(false);
            const int lati = std::clamp(s.NumLatiProfiloInf, 0, kMaxLatiProfiloInf);
            TableCells p(3, lati + 1);
            p(1, 1) = "{\\f1 Lato}23";
            p(2, 1) = "{\\f2\\fs16 D\\f1 x\\f1\\b0  [cm]}21";
            p(3, 1) = "{\\f2\\fs16 D\\f1 y\\f1\\b0  [cm]}21";
            for (int j = 1; j <= lati; ++j) {
                const auto k = static_cast<std::size_t>(j);
                const std::string dx = NumeroSemplice(s.XProfiloInf[k + 1] - s.XProfiloInf[k]);
                const std::string dy = NumeroSemplice(s.YProfiloInf[k + 1] - s.YProfiloInf[k]);
                p(1, j + 1) = "{\\f1\\b " + std::to_string(j) + "}26";
                p(2, j + 1) = "{\\f1\\b " + dx + "}" + std::to_string(SpaziCella(26, 5, 6, dx));
                p(3, j + 1) = "{\\f1\\b " + dy + "}" + std::to_string(SpaziCella(26, 5, 6, dy));
            }
            w.tabella(p, "3310;3305;3305");
            w.acapo(1);
        }
        w.etichetta("H_{i} = Spessore iniziale dello strato a ridosso del muro.");
        w.acapo(1);
    }
}

void righe_sismiche_materiali(ScrittoreRelazioneMuroTA& w) {
    const DatiMuro& d = w.d;
    w.acapo(1);
    w.grassetto(true);
    w.testo("Parametri sismici");
    w.acapo(1);
    const double C = (d.GradoSismicita - 2) / 100;
    RigaValoreMuro r;
    r.Etichetta = "Grado di sismicit\xC3\xA0 (S)";
    r.TabST = 12.95;
    r.Valore = fmt(d.GradoSismicita, "0");
    w.riga(r);
    r = {};
    r.Etichetta = "Coefficiente di intensit\xC3\xA0 sismica (C)";
    r.Valore = fmt(C, "0.00");
    w.riga(r);
    r = {};
    r.Etichetta = "Incremento inclinazione fittizia per parete e terreno (ArcTan C)";
    r.TabST = 12.3;
    r.UnitaMisura = "[\xC2\xB0] ";
    r.Valore = fmt(std::atan(C) * kGradi, "0.0000");
    r.ACapo = 2;
    w.riga(r);

    w.grassetto(true);
    w.tabs_cm({12.95});
    w.testo("Calcestruzzo");
    w.acapo(1);
    w.testo("Classe del calcestruzzo\t" + d.ClasseCls);
    w.acapo(1);
    w.tab_cm(11.25, 10.975);
    w.etichetta("Resistenza caratteristica cubica (R_{ck})");
    w.testo("\t" + w.UMForza + "/cm\xC2\xB2]" + NumeroSemplice(d.Rck));
    w.acapo(1);
    const auto tensione = [&](const char* e, double v) {
        RigaValoreMuro t;
        t.Etichetta = e;
        t.UnitaMisura = w.u_tensione();
        t.Valore = InteroOppure(v, "0.0");
        w.riga(t);
    };
    if (EMuroGravita(d)) {
        tensione("Resistenza a compressione (~s_{c})", 0.7 * d.SigmaCAmm);
        tensione("Resistenza tangenziale (~t_{c})", d.TauC0);
    } else {
        tensione("Tensione ammissibile del cls (~s_{c,amm})", d.SigmaCAmm);
        tensione("Tensione tang. minima da taglio (~t_{C0})", d.TauC0);
        tensione("Tensione tang. massima da taglio (~t_{C1})", d.TauC1);
        w.acapo(1);
        w.grassetto(true);
        w.testo("Acciaio");
        w.acapo(1);
        w.tabs_cm({12.95});
        w.testo("Tipo di acciaio\t" + d.TipoAcciaio);
        w.acapo(1);
        RigaValoreMuro a;
        a.Etichetta = "Tensione ammissibile dell'acciaio (~s_{f amm})";
        a.TabST = 11.25;
        a.TabSI = 10.975;
        a.UnitaMisura = w.u_tensione();
        a.Valore = digitato_o(d.SigmaFeAmm, "0.0");
        w.riga(a);
        a = {};
        a.Etichetta = "Coeff. di omogeneizzazione";
        a.TabST = 12.95;
        a.Valore = ValoreDigitato(d.CoeffOmog, "0");
        w.riga(a);
    }
    w.acapo(2);
}

}  // namespace

void CapitoloDatiTA(ScrittoreRelazioneMuroTA& w) {
    w.titolo_capitolo("1.  DATI DI PROGETTO");
    w.grassetto(false);
    w.box.SetSelUnderline(false);
    w.tabs_cm({11.975, 15, 16});
    w.acapo(1);
    righe_geometria(w);
    tabella_profilo(w);
    tabella_strati(w);
    w.acapo(1);
    righe_sismiche_materiali(w);
}

}  // namespace dunor
