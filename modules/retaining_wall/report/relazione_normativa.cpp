// Chapters "Normative di riferimento" and "Materiali" of the wall's limit-state report: the
// regulations followed, then the concrete and (but for a gravity wall) the steel with their
// strengths, moduli, partial factors and constitutive laws, each law with its picture.
#include <cmath>
#include <cstdio>

#include "modules/retaining_wall/report/relazione_sl.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }
std::string intero_o_decimi(double v) { return F(v, v == std::trunc(v) ? "0" : "0.0"); }

// A number as plain text: a leading blank when not negative, a point as decimal mark, no more
// digits than it needs.
std::string numero_semplice(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.15g", v);
    const std::string s = b;
    return v < 0 ? s : " " + s;
}

// The heading with the blank lines the two chapters put round it, the body in the running size.
void capitolo(ScrittoreRelazioneMuro& w, const std::string& titolo) {
    w.acapo(3);
    w.sinistra();
    w.capitolo(titolo);
    w.acapo(2);
    w.grassetto(false);
    w.dimensione(9);
}

// "label (" sub ")" ⇥ unit value ¶.
void riga_valore(ScrittoreRelazioneMuro& w, const std::string& etichetta, const std::string& pedice,
                 const std::string& unita_valore) {
    w.testo(etichetta);
    w.pedice(pedice);
    w.testo(")\t" + unita_valore);
    w.acapo(1);
}

void riga_simbolo(ScrittoreRelazioneMuro& w, const std::string& etichetta, const std::string& simbolo,
                  const std::string& pedice, const std::string& unita_valore) {
    w.testo(etichetta);
    w.simbolo(simbolo);
    w.pedice(pedice);
    w.testo(")\t" + unita_valore);
    w.acapo(1);
}

void immagine_programma(ScrittoreRelazioneMuro& w, const std::string& nome) {
    w.centrato();
    w.acapo(1);
    w.immagine_programma(nome);
    w.acapo(2);
    w.sinistra();
}

// "⇥ ε sub = value; ⇥ ε sub = value" of a law's strains.
void deformazioni(ScrittoreRelazioneMuro& w, const std::string& p1, const std::string& v1, const std::string& p2,
                  const std::string& v2) {
    w.tabs_cm({4, 9});
    w.testo("\t");
    w.dimensione(12);
    w.simbolo("e");
    w.pedice(p1);
    w.dimensione(9.75);
    w.testo(" = " + v1 + "%; ");
    w.dimensione(12);
    w.testo("\t");
    w.simbolo("e");
    w.pedice(p2);
    w.dimensione(9.75);
    w.testo(" = " + v2 + "%");
    w.acapo(2);
}

void modello_sigma_epsilon(ScrittoreRelazioneMuro& w) {
    w.dimensione(12);
    w.simbolo("s");
    w.dimensione(9.75);
    w.testo("-");
    w.dimensione(12);
    w.simbolo("e");
    w.dimensione(9.75);
}

}  // namespace

std::string FiguraLegameAcciaio(const std::string& LegameAcciaio) {
    if (LegameAcciaio == "bilineare finito con incrudimento") return "(a)";
    if (LegameAcciaio == "elastico-perfettamente plastico") return "(b)";
    return "";
}

void CapitoloNormative(ScrittoreRelazioneMuro& w) {
    capitolo(w, "Normative di riferimento");
    w.testo("Le fasi di calcolo e verifica delle opere in esame fanno riferimento alle seguenti normative:");
    w.acapo(2);
    const char* voci[] = {
        "\xE2\x80\xA2 Legge n.1086 del 5/11/1971 e successivi D.M. 14/02/1992 e D.M. 09/01/1996 recanti "
        "'Norme Tecniche per il calcolo, la esecuzione ed il collaudo delle strutture in "
        "cemento armato, normale e precompresso e per le strutture metalliche;",
        "\xE2\x80\xA2 Legge n.64 del 02/02/1974 e D.M. 16/01/1996 recante 'Norme Tecniche per le "
        "costruzioni in zone sismiche' e successiva Circ. n.65/AA.GG. 10/04/1997, "
        " 'Istruzioni per l'applicazione';",
        "\xE2\x80\xA2 Norma UNI ENV 1997-1-1: 2005 Eurocodice 7 - Progettazione geotecnica - Parte 1: Regole generali.",
        "\xE2\x80\xA2 D.M. 17/01/2018 'Norme Tecniche per le costruzioni'",
        "\xE2\x80\xA2 Circ. del C.S.LL.PP. n.7 del 21/01/2019 Istruzioni per l'applicazione dell\xE2\x80\x99"
        "aggiornamento delle \xE2\x80\x98Norme tecniche per le costruzioni\xE2\x80\x99",
    };
    for (int i = 0; i < 5; ++i) {
        w.testo(voci[i]);
        w.acapo(i < 4 ? 2 : 1);
    }
}

void CapitoloMateriali(ScrittoreRelazioneMuro& w) {
    const MaterialiCalcolo& m = w.c.MaterialiProgetto;
    const bool si = w.cornice.SistemaUniMis == "SI";
    const bool gravita = EMuroGravita(w.d);
    const std::string U = rt::trim(w.cornice.UMForza) + "/cm\xC2\xB2] ";
    capitolo(w, "Materiali");
    w.tabs_cm({0.5, 3.5});
    w.testo("Per la realizzazione dell\xE2\x80\x99opera in oggetto saranno impiegati i seguenti materiali:");
    w.acapo(2);

    // The concrete.
    w.testo("\xE2\x80\xA2 ");
    w.grassetto(true);
    w.testo("Calcestruzzo di classe " + m.ClasseCls);
    w.acapo(2);
    w.grassetto(false);
    const double primo = si ? 13 : 13.25;
    w.tabs_cm({primo, 14.8});
    riga_valore(w, "   - Resistenza caratteristica cubica (R", "ck",
                rt::trim(w.cornice.UMForza) + "/cm\xC2\xB2]" + numero_semplice(m.Rck));
    riga_valore(w, "   - Resistenza caratteristica cilindrica (f", "ck", U + intero_o_decimi(m.Fck));
    riga_valore(w, "   - Resistenza di calcolo del cls (f", "cd", U + intero_o_decimi(m.Fcd));
    if (gravita) {
        riga_simbolo(w, "   - Resistenza a compressione per cls non armato (", "s", "c",
                     U + intero_o_decimi(w.r.TensioneLimiteCls));
        riga_simbolo(w, "   - Resistenza tangenziale per cls non armato (", "t", "c",
                     U + intero_o_decimi(w.r.TensioneTangLimite));
    } else {
        riga_simbolo(w, "   - Resistenza tangenziale di calcolo (", "t", "Rd", U + intero_o_decimi(m.TauRd));
        riga_valore(w, "   - Resistenza di calcolo a trazione (f", "ctd", U + intero_o_decimi(m.Fctd));
    }
    riga_valore(w, "   - Modulo elastico (E", "c", U + F(m.Ecm, "0"));
    w.tabs_cm({14.8, 14.8});
    riga_simbolo(w, "   - Coefficiente parziale del materiale (", "g", "c", F(m.GammaC, "0.00"));

    // Its law.
    w.acapo(1);
    w.testo("I diagrammi costitutivi del calcestruzzo sono quelli riportati al punto 4.1.2.1.2.1 del D.M. 17/01/2018; nelle "
            "verifiche effettuate \xC3\xA8 stato adottato il modello ");
    modello_sigma_epsilon(w);
    w.testo(" parabola-rettangolo riportato in fig. (a) per il quale si sono"
            "assunti i seguenti valori degli allungamenti specifici:");
    w.acapo(2);
    deformazioni(w, "c2", F(m.EpsC2 * 100, "0.0"), "cu", F(m.EpsCu * 100, "0.00"));
    immagine_programma(w, "Tab-diag-cls.gif");
    if (gravita) return;

    // The steel and its law.
    w.tabs_cm({14.95, 14.8});
    w.testo("\xE2\x80\xA2 ");
    w.grassetto(true);
    w.testo("Acciaio tipo " + m.TipoAcciaio);
    w.acapo(2);
    w.grassetto(false);
    w.tabs_cm({primo, 14.8});
    riga_valore(w, "   - Tensione caratteristica di snervamento (f", "yk", U + intero_o_decimi(m.Fyk));
    riga_valore(w, "   - Resistenza di calcolo dell'acciaio (f", "yd", U + intero_o_decimi(m.Fyd));
    riga_valore(w, "   - Modulo elastico (E", "s", U + F(m.EAcciaio, "0"));
    riga_simbolo(w, "   - Coefficiente parziale del materiale (", "g", "s", "\t" + F(m.GammaS, "0.00"));
    w.tabs_cm({14.95, 14.8});
    w.testo("   - Coeff. di omogeneizzazione\t" + F(m.CoeffOmog, "0"));
    w.acapo(1);
    w.tabs_cm({13.975, 14.8});
    w.testo("   - Copriferro\t[cm] " + intero_o_decimi(m.Copriferro));
    w.acapo(2);
    w.testo("I diagrammi costitutivi dell\xE2\x80\x99" "acciaio sono quelli riportati al punto 4.1.2.1.2.2 del D.M. 17/01/2018; nelle "
            "verifiche effettuate \xC3\xA8 stato adottato il modello ");
    modello_sigma_epsilon(w);
    w.testo(" " + m.LegameAcciaio + " riportato in fig. " + FiguraLegameAcciaio(m.LegameAcciaio) +
            " per il quale si sono assunti i seguenti valori degli allungamenti specifici:");
    w.acapo(2);
    deformazioni(w, "yd", F(m.EpsYd * 100, "0.000"), "ud", F(m.EpsUd * 100, "0.00"));
    w.grassetto(false);
    immagine_programma(w, "Tab-diag-fe.gif");
}

}  // namespace dunor
