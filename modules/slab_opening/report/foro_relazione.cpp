// The calculation report of the slab opening: the two drivers, their chapter 1 and chapter 4, and
// the writer the chapters share.
#include "modules/slab_opening/report/foro_relazione.h"

#include <cmath>
#include <exception>

#include "common/util/vettori.h"
#include "modules/slab_opening/report/foro_rigidezze.h"
#include "modules/slab_opening/report/foro_tabelle.h"
#include "modules/slab_opening/report/foro_travi.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {
const DatiForo kNessunDato{};
const RisultatiForo kNessunRisultato{};
}  // namespace

ScrittoreForo::ScrittoreForo(platform::RichTextBox& box, const ContestoRelazioneForo& c, const char* tag)
    : ScrittoreRelazione(box, c, tag),
      c(c),
      d(c.Dati ? *c.Dati : kNessunDato),
      r(c.Risultati ? *c.Risultati : kNessunRisultato),
      m(c.MaterialiProgetto),
      Font(c.Font) {}

void ScrittoreForo::riga(int offset, const std::string& etichetta, const std::string& unita,
                         const std::string& valore, int acapi) {
    tab_rel(offset);
    testo(etichetta + "\t" + unita + valore);
    acapo(acapi);
}

void ScrittoreForo::con_pedice(const std::string& prima, const std::string& pedice_, const std::string& dopo) {
    if (!prima.empty()) testo(prima);
    if (!pedice_.empty()) pedice(pedice_);
    if (!dopo.empty()) testo(dopo);
}

void ScrittoreForo::controllo(bool fallisce, const std::function<void()>& corpo) {
    verifica(fallisce);
    corpo();
    fine_riga();
}

namespace {

std::string F(double v, const char* p) { return rt::format_number(v, p); }
std::string T(double v) { return rt::number_text(v); }
std::string W(double v) { return relazione::ScrittoreRelazione::W(v); }

void capitolo(ScrittoreForo& w, const std::string& s) {
    w.dimensione(11);
    w.grassetto(true);
    w.testo(s);
    w.acapo(2);
    w.grassetto(false);
    w.dimensione(9.75);
}
void titoletto(ScrittoreForo& w, const std::string& s, int acapi = 1) {
    w.grassetto(true);
    w.testo(s);
    w.acapo(acapi);
    w.grassetto(false);
}

void titolo(ScrittoreForo& w, bool ta) {
    w.tab(40);
    if (!ta) w.acapo(2);
    w.dimensione(12);
    w.grassetto(true);
    const std::string t = w.c.TitoloModulo.empty() ? std::string("Foro - Ribassamento") : w.c.TitoloModulo;
    w.testo(rt::ucase(rt::trim(t)) + " SOLAIO ");
    w.acapo(1);
    w.grassetto(false);
    if (ta) {
        w.testo(" (Metodo di calcolo e verifica: Tensioni Ammissibili)");
        w.acapo(2);
    }
    w.sinistra();
    w.dimensione(9.75);
    w.acapo(ta ? 3 : 4);
}

void schema(ScrittoreForo& w) {
    titoletto(w, "Schema statico:", 2);
    w.testo("Le travi del foro (T2 e T4), parallele all'orditura del solaio su cui insiste il foro, sono calcolate "
            "a flessione e a taglio e sollecitate dai carichi permanente e accidentale agenti sul solaio "
            "considerato vincolato secondo le due ipotesi limite di appoggi e incastri agli estremi.");
    w.acapo(1);
    w.testo("Le travi del foro (T1 e T3), ortogonali all'orditura, sono invece calcolate a flessione e a "
            "torsione derivanti rispettivamente dal taglio e dalla flessione trasmessi dallo schema di solaio.");
    w.acapo(2);
}

void costitutivi(ScrittoreForo& w) {
    const MaterialiCalcolo& m = w.m;
    titoletto(w, "Diagrammi costitutivi dei materiali:", 2);
    const std::string p = "\t\t\t\xE2\x80\xA2 ";
    const std::string u = w.cornice.UMForza + "/cm\xC2\xB2]";
    w.testo("\tCalcestruzzo:\r\n" + p + "modulo di elasticit\xC3\xA0 E");
    w.con_pedice("", "c", " = " + F(m.Ecm, "0 ") + u + "\r\n" + p + "diagramma ");
    w.simbolo("s");
    w.testo("-");
    w.simbolo("e");
    w.testo(" parabola-rettangolo\r\n" + p + "fattore per carichi di lunga durata ");
    w.simbolo("a");
    w.testo(" = 0,85\r\n" + p + "fattore di sicurezza del materiale ");
    w.simbolo("g");
    w.con_pedice("", "c", " = " + F(m.GammaC, "0.00") + "\r\n" + p + "allungamenti specifici: ");
    w.simbolo("e");
    w.con_pedice("", "c2", " = " + F(100 * m.EpsC2, "0.0") + "%; ");
    w.simbolo("e");
    w.con_pedice("", "cu", " = " + F(100 * m.EpsCu, "0.00") + "%\r\n");
    w.testo("\tAcciaio:\r\n" + p + "modulo di elasticit\xC3\xA0 E");
    w.con_pedice("", "s", " = " + F(m.EAcciaio, "0 ") + u + "\r\n" + p + "diagramma ");
    w.simbolo("s");
    w.testo("-");
    w.simbolo("e");
    w.testo(" " + m.LegameAcciaio + "\r\n" + p + "fattore di sicurezza del materiale ");
    w.simbolo("g");
    w.con_pedice("", "s", " = " + F(m.GammaS, "0.00") + "\r\n" + p + "allungamenti specifici: ");
    w.simbolo("e");
    w.con_pedice("", "yd", " = " + F(100 * m.EpsYd, "0.000") + "%; ");
    w.simbolo("e");
    w.con_pedice("", "ud", " = " + F(100 * m.EpsUd, "0.00") + "%");
    w.acapo(1);
}

struct TraveBordo {
    const char* nome;  // "Superiore"
    int base, altezza;
};
constexpr TraveBordo kBordi[4] = {{"Superiore", kForoBaseTraveBordoSup, kForoAltezzaTraveBordoSup},
                                  {"Inferiore", kForoBaseTraveBordoInf, kForoAltezzaTraveBordoInf},
                                  {"Sinistra", kForoBaseTraveBordoSin, kForoAltezzaTraveBordoSin},
                                  {"Destra", kForoBaseTraveBordoDes, kForoAltezzaTraveBordoDes}};
const TraveForo* trave(const RisultatiForo& r, int i) {
    const TraveForo* t[4] = {&r.Sup, &r.Inf, &r.Sin, &r.Des};
    return t[i];
}

// The calculation spans between the edge beams' axes.
double luce_x(const DatiForo& d) {
    return d.v(kForoLuceSolaioX) + (d.v(kForoBaseTraveBordoSin) + d.v(kForoBaseTraveBordoDes)) / 2;
}
double luce_y(const DatiForo& d) {
    return d.v(kForoLuceSolaioY) + (d.v(kForoBaseTraveBordoSup) + d.v(kForoBaseTraveBordoInf)) / 2;
}

void dati_sl(ScrittoreForo& w) {
    const DatiForo& d = w.d;
    const RisultatiForo& r = w.r;
    const MaterialiCalcolo& m = w.m;
    const bool ca = d.MaterialeCA == 1, acciaio = !ca && d.MaterialeAcciaio == 1;
    capitolo(w, "1.  DATI GEOMETRICI ED ELASTICI");
    titoletto(w, "Geometria Solaio:");
    for (int i = 0; i < 4; ++i) {
        const TraveBordo& b = kBordi[i];
        const TraveForo& t = *trave(r, i);
        if (ca) {
            w.riga(-25, std::string("Trave ") + b.nome, "[cm] ", T(d.v(b.base)) + "x" + T(d.v(b.altezza)));
        } else if (acciaio) {
            const double copri = d.v(i < 2 ? kForoCopriProfilatiX : kForoCopriProfilatiY);
            if (!rt::trim(t.Profilo.Nome).empty())
                w.riga(-25, std::string("Trave ") + b.nome + " (comprendente profilo " + rt::trim(t.Profilo.Nome) + ")",
                       "[cm] ", T(std::nearbyint((t.Profilo.Base + 2 * copri) * 100) / 100) + "x" + T(t.Altezza));
            else
                w.riga(-25, std::string("Trave ") + b.nome + " (trave di bordo solaio) ", "[cm] ",
                       T(t.Base) + "x" + T(t.Altezza));
        }
    }
    w.riga(-25, "Luce di calcolo Solaio in direzione orditura (X)", "[cm] ", W(luce_x(d)));
    w.riga(-25, "Luce di calcolo Solaio in direzione ortogonale (Y)", "[cm] ", W(luce_y(d)));
    w.riga(-25, "Altezza Solaio", "[cm] ", T(d.v(kForoAltezzaSolaio)));
    w.riga(-25, "Spessore Soletta", "[cm] ", T(d.v(kForoSpessoreSoletta)));
    w.riga(-25, "Interasse Travetti", "[cm] ", T(d.v(kForoInterasseTravetti)));
    w.riga(-25, "Spessore Travetti", "[cm] ", T(d.v(kForoSpessoreNervatura)));
    if (ca) {
        w.riga(-25, "Copriferro", "[cm] ", T(m.Copriferro));
        w.riga(10, "Coeff. di omogeneizzazione", "", T(m.CoeffOmog), 2);
    } else if (acciaio) {
        w.riga(-25, "Ricoprimento profilati per le travi parallele a X", "[cm] ", T(d.v(kForoCopriProfilatiX)));
        w.riga(-25, "Ricoprimento profilati per le travi parallele a Y", "[cm] ", T(d.v(kForoCopriProfilatiY)), 2);
    } else {
        w.acapo(1);
    }

    titoletto(w, "Geometria Foro:");
    w.riga(-25, "Dimensioni Foro", "[cm] ", T(d.v(kForoLuceForoX)) + "x" + T(d.v(kForoLuceForoY)));
    for (int i = 0; i < 4; ++i) {
        const TraveForo& t = *trave(r, i);
        w.riga(-25, std::string("Trave ") + kBordi[i].nome, "[cm] ", T(t.Base) + "x" + T(t.Altezza), i == 3 ? 3 : 1);
    }

    // X runs from the left edge beam, Y from the lower one.
    titoletto(w, "Posizione angolo inf-sin del rettangolo foro:");
    w.riga(-25, "Distanza X da filo interno trave sinistra del solaio", "[cm] ", T(r.XMinForo));
    w.riga(-25, "Distanza Y da filo interno trave inferiore del solaio", "[cm] ", T(r.YMinForo), 2);

    titoletto(w, "Carichi:");
    const int tc = w.si() ? -55 : -45;
    const std::string um2 = w.cornice.UMForza + "/m\xC2\xB2] ";
    // The characteristic loads are the boxes' values: printed as typed.
    const auto carico = [&](const std::string& prima, const char* pedice_, double v, int acapi) {
        w.tab_rel(tc);
        w.con_pedice(prima, pedice_, ")\t" + um2 + T(v));
        w.acapo(acapi);
    };
    carico("Valore caratteristico fisso strutturale (G", "1", r.G1Caratteristico, 1);
    carico("Valore caratteristico fisso non strutturale (G", "2", r.G2Caratteristico, 1);
    carico("Valore caratteristico variabile (Q", "k1", r.QCaratteristico, 2);
    const auto progetto = [&](const std::string& prima, const char* g, const char* lettera, const char* p, double v,
                              int acapi) {
        w.tab_rel(tc);
        w.testo(prima);
        w.simbolo("g");
        w.con_pedice("", g, std::string("\xC2\xB7") + lettera);
        w.con_pedice("", p, ")\t" + um2 + W(v));
        w.acapo(acapi);
    };
    progetto("Valore di calcolo fisso strutturale (", "G1", "G", "1", r.G1Progetto, 1);
    progetto("Valore di calcolo fisso non strutturale (", "G2", "G", "2", r.G2Progetto, 1);
    progetto("Valore di calcolo variabile (", "Q1", "Q", "k1", r.QProgetto, 2);

    titoletto(w, "Materiali:");
    w.riga(10, "Classe del calcestruzzo", "", m.ClasseCls);
    const auto resistenza = [&](const std::string& prima, const char* lettera, const char* pedice_,
                                const std::string& valore, int acapi) {
        w.tab_rel(w.TS());
        w.testo(prima);
        if (lettera) w.simbolo(lettera);
        w.con_pedice("", pedice_, ")\t" + w.Ucm2() + valore);
        w.acapo(acapi);
    };
    resistenza("Resistenza caratteristica cubica (R", nullptr, "ck", T(m.Rck), 1);
    resistenza("Resistenza caratteristica cilindrica (f", nullptr, "ck", W(m.Fck), 1);
    resistenza("Resistenza di calcolo del cls (f", nullptr, "cd", W(m.Fcd), 1);
    resistenza("Resistenza tangenziale di calcolo (", "t", "Rd", relazione::ScrittoreRelazione::W2(m.TauRd), 1);
    resistenza("Resistenza a trazione per flessione (f", nullptr, "cfk", W(m.Fcfm), 2);
    w.riga(10, "Classe acciaio per c.a.", "", m.TipoAcciaio);
    resistenza("Tensione caratteristica di snervamento (f", nullptr, "yk", T(m.Fyk), 1);
    resistenza("Resistenza di calcolo dell'acciaio (f", nullptr, "yd", F(m.Fyd, "0"), 1);
    if (acciaio) {
        w.acapo(1);
        w.riga(10, "Classe acciaio per profilati", "", w.c.TestoClasseFe);
        resistenza("Tensione caratteristica di snervamento (f", nullptr, "yk", F(d.TensioneSnervamento * 10, "0"), 1);
    }
}

void dati_ta(ScrittoreForo& w) {
    const DatiForo& d = w.d;
    const RisultatiForo& r = w.r;
    const MaterialiCalcolo& m = w.m;
    capitolo(w, "1.  DATI GEOMETRICI ED ELASTICI");
    w.riga(-25, "Dimensioni Foro", "[cm] ", T(d.v(kForoLuceForoX)) + "x" + T(d.v(kForoLuceForoY)));
    for (int i = 0; i < 4; ++i) {
        const TraveForo& t = *trave(r, i);
        w.riga(-25, std::string("Trave ") + kBordi[i].nome, "[cm] ", T(t.Base) + "x" + T(t.Altezza));
    }
    w.riga(-25, "Luce Solaio in direzione orditura", "[cm] ", W(luce_x(d)));
    w.riga(-25, "Luce Solaio in direzione ortogonale", "[cm] ", W(luce_y(d)));
    w.riga(-25, "Altezza Solaio", "[cm] ", T(d.v(kForoAltezzaSolaio)));
    w.riga(-25, "Spessore Soletta", "[cm] ", T(d.v(kForoSpessoreSoletta)));
    w.riga(-25, "Interasse Travetti", "[cm] ", T(d.v(kForoInterasseTravetti)));
    w.riga(-25, "Spessore Travetti", "[cm] ", T(d.v(kForoSpessoreNervatura)));
    w.riga(-25, "Copriferro", "[cm] ", T(m.Copriferro), 2);
    const int tc = w.si() ? -55 : -45;
    const std::string um2 = w.cornice.UMForza + "/m\xC2\xB2] ";
    w.riga(tc, "Carico permanente sul solaio", um2, T(d.v(kForoCaricoPermStrutturale)));
    w.riga(tc, "Carico accidentale sul solaio", um2, T(d.v(kForoCaricoAccidentale)), 2);
    w.riga(10, "Classe del calcestruzzo", "", m.ClasseCls);
    // The stresses of boxes 0 … 6 are the run's as typed (or as the program wrote them).
    w.riga(w.TS(), "Resistenza caratteristica cubica", w.Ucm2(), T(m.Rck));
    w.riga(w.TS(), "Tensione ammissibile del cls", w.Ucm2(), T(m.SigmaCAmm));
    w.riga(w.TS(), "Tensione ammissibile dell'acciaio", w.Ucm2(), T(m.SigmaFeAmm));
    w.riga(w.TS(), "Tensione tang. minima da taglio", w.Ucm2(), T(m.TauC0));
    w.riga(w.TS(), "Tensione tang. massima da taglio", w.Ucm2(), T(m.TauC1));
    w.riga(w.TS(), "Tensione tang. da taglio e torsione", w.Ucm2(), T(m.TauTorsione));
    w.riga(10, "Coeff. di omogeneizzazione", "", T(m.CoeffOmog));
}

// Chapter 4: the bar tables of concrete rim beams and their weight, or the steel weight of the
// construction sheet for steel profiles; the concrete and the two ratios ("---" without concrete).
void computo(ScrittoreForo& w, bool ta) {
    const DatiForo& d = w.d;
    const MaterialiCalcolo& m = w.m;
    const bool ca = d.MaterialeCA == 1, acciaio = !ca && d.MaterialeAcciaio == 1;
    capitolo(w, "4.  COMPUTO MATERIALI ");
    double P = 0;
    if (ca) {
        P = CreaFileRTF_Tabelle(w).PesoTotale;
        w.riga(-21, std::string(ta ? "Armatura (" : "Acciaio (") + w.c.TestoAcciaio + ")", "[kg] ",
               F(ArrotondaEccesso(P), "0"));
    } else if (acciaio) {
        P = w.c.PesoTotaleFerri;
        w.riga(-21, "Acciaio (" + w.c.TestoClasseFe + ")", "[kg] ", F(ArrotondaEccesso(P), "0"));
    }
    const double V = VolumeCalcestruzzoForo(d, w.r);
    w.tab_rel(-24);
    if (ta) w.con_pedice("Calcestruzzo (R", "ck", "=" + T(m.Rck) + ")\t[m\xC2\xB3] " + F(V, "0.00"));
    else w.testo("Calcestruzzo (" + m.ClasseCls + ")\t[m\xC2\xB3] " + F(V, "0.00"));
    w.acapo(2);
    const bool volume = V > 0 && m.PesoSpecCls > 0;
    w.riga(-19, "Percentuale di armatura in peso", "[%] ", volume ? F(P / (V * m.PesoSpecCls) * 100, "0.00") : "---");
    w.riga(-45, "Incidenza peso armatura sul volume cls", "[kg/m\xC2\xB3] ", V > 0 ? F(P / V, "0.00") : "---", 3);
}

template <class Corpo>
EsitoRelazione scrivi(platform::RichTextBox& box, const ContestoRelazioneForo& contesto, int tab, const char* tag,
                      Corpo&& corpo) {
    // A unit left unset by the caller still prints its bracket and unit: "[kg" or "[daN".
    ContestoRelazioneForo c = contesto;
    if (rt::trim(c.UMForza).empty()) c.UMForza = c.SistemaUniMis == "SI" ? "[daN" : "[kg";
    ScrittoreForo w(box, c, tag);
    w.TabRelazione = tab;
    try {
        if (!c.Dati || !c.Risultati || !c.Risultati->Riuscito)
            throw rt::Error(rt::kInvalidCall, "nessun calcolo eseguito");
        w.inizio();
        corpo(w);
    } catch (const rt::Error& e) {
        return relazione::interrotta(w, "La relazione di calcolo non \xC3\xA8 stata completata: ",
                                     "Errore " + std::to_string(e.number()) + ": " + std::string(e.description()));
    } catch (const std::exception& e) {
        return relazione::interrotta(w, "La relazione di calcolo non \xC3\xA8 stata completata: ", e.what());
    }
    return w.chiusura();
}

}  // namespace

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneForo& c) {
    return scrivi(box, c, 500, "05-CFR.S ", [](ScrittoreForo& w) {
        titolo(w, false);
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)") +
                " col metodo semiprobabilistico agli Stati Limite.");
        w.acapo(2);
        schema(w);
        costitutivi(w);
        w.acapo(1);
        w.figura("_Pianta.bmp");
        w.acapo(1);
        dati_sl(w);
        w.figura("_CdC.bmp");
        w.figura("_MT.bmp");
        w.acapo(3);
        capitolo(w, "2.  SOLLECITAZIONI E ARMATURE");
        CreaRTF_Travi(w);
        CreaRTF_Rigidezza(w);
        w.acapo(3);
        computo(w, false);
    });
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneForo& c) {
    return scrivi(box, c, 550, "05-CFR.T ", [](ScrittoreForo& w) {
        titolo(w, true);
        schema(w);
        w.figura("_Pianta.bmp");
        w.acapo(1);
        dati_ta(w);
        w.figura("_CdC.bmp");
        w.figura("_MT.bmp");
        w.acapo(3);
        capitolo(w, "2.  SOLLECITAZIONI E ARMATURE");
        CreaRTF_Travi_TA(w);
        w.acapo(2);
        CreaRTF_Rigidezza(w);
        w.acapo(1);
        computo(w, true);
    });
}

EsitoRelazione CreaRelazioneForo(platform::RichTextBox& box, const ContestoRelazioneForo& c) {
    return c.Dati && c.Dati->MetodoCalcolo == 1 ? CreaFileRTF_SL(box, c) : CreaFileRTF_TA(box, c);
}

}  // namespace dunor
