// The resistance paragraphs of a steel section in the limit-state checks chapter: classes and
// partial factors, the effective section of class 4, the elastic stresses, and "Verifiche di
// resistenza" (holes, axial force, bending, bending with axial force by class, shear and
// torsion, bending with shear).
#include <algorithm>
#include <cmath>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::relazione_sezione {

namespace {

void corsivo(Scrittore& w, const std::string& t) {
    w.corsivo(true);
    w.testo(t);
    w.fine_riga();
}

std::string verdetto(bool fallisce) { return fallisce ? " > " : " < "; }

// A ratio line "label TAB value < 1" (or " > 1", failed and counted); "n.d." when the
// resistance it divides by is zero or not positive.
void rapporto(Scrittore& w, const std::string& formula, double azione, double resistenza) {
    if (!(resistenza > 0) || !std::isfinite(resistenza)) {
        w.senza_limite();
        ScriviFormula(w, formula);
        w.testo(std::string("\t") + kNonDisponibile);
        w.fine_riga();
        return;
    }
    const double r = azione / resistenza;
    const bool f = w.confronto(r, 1);
    ScriviFormula(w, formula);
    w.testo("\t" + F(r, "0.00") + verdetto(f) + "1");
    w.fine_riga();
}

void classi_e_fattori(Scrittore& w) {
    const RisultatiAcciaioRelazione& a = w.d.Acciaio;
    w.tab(w.TabBase + 10);
    w.testo("Classe sezione a compressione\t" + std::to_string(a.ClasseSezN));
    w.fine_riga();
    w.testo("Classe sezione a flessione\t" + std::to_string(a.ClasseSezM));
    w.fine_riga();
    w.testo("Classe sezione a presso-flessione\t" + std::to_string(a.ClasseSezMN));
    w.fine_riga();
    w.riga("Fattore parziale per la resistenza delle sezioni (", "g", "M0", "", F(a.GammaM0, "0.00"));
    w.riga("Fattore parziale per l'instabilit\xC3\xA0 delle membrature (", "g", "M1", "", F(a.GammaM1, "0.00"));
    w.riga("Fattore parziale per sezioni tese (indebolite da fori) (", "g", "M2", "", F(a.GammaM2, "0.00"));
    w.tab(w.TabBase - 32);
    if (a.ClasseSezN == 4)
        w.riga("Area sezione efficace (A", "", "eff,N", "[cm\xC2\xB2] ", F(a.AreaEffN, "0.00"));
    if (a.ClasseSezM == 4) {
        for (const bool y : {true, false}) {
            w.testo(y ? "Modulo di resistenza sezione efficace y-y (W" : "Modulo di resistenza sezione efficace z-z (W");
            w.pedice(y ? "eff,y,M" : "eff,z,M");
            w.testo(")\t");
            w.unita_potenza("3");
            w.testo(F(y ? a.WeffY : a.WeffZ, "0.0"));
            w.fine_riga();
        }
    }
}

// The elastic stresses against the design yield strength fyk/γM0, the tangential stress
// against fyk/(√3·γM0).
void tensioni_elastiche(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    // Without a partial factor there is no limit: the stress is printed, the check failed.
    const bool limite = Divisore(a.GammaM0) && a.GammaM0 > 0;
    const double fyd = limite ? d.FykAcciaio / a.GammaM0 : 0;
    const std::string nd = limite ? "" : std::string(" (limite ") + kNonDisponibile + ")";
    w.tab(w.TabBase - 63);
    auto riga = [&](const char* etichetta, const char* lettera, const char* ped, double v, double lim) {
        if (!limite) w.senza_limite();
        else w.confronto(std::fabs(v), lim);
        w.riga(etichetta, lettera, ped, w.Ucm2(), F(v, "0.0") + nd);
    };
    riga("Tensione elastica principale massima (", "s", "max", d.SigmaMax, fyd);
    riga("Tensione elastica principale minima (", "s", "min", d.SigmaMin, fyd);
    // Shear and torsion stresses add up at the same point, whatever their signs.
    if (d.MomentoTorcente > 0 || d.Taglio != 0)
        riga("Tensione tangenziale massima (", "t", "max", std::fabs(d.TauDaTorsione) + std::fabs(d.TauDaTaglio),
             fyd / std::sqrt(3.0));
}

void fori(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    const std::string nome = trim(d.Profilato.Nome);
    const bool profilo = nome.rfind("Scat", 0) == 0 || (!nome.empty() && (nome[0] == 'I' || nome[0] == 'H'));
    if (d.MomentoRisultante != 0 && a.PresenzaFori == 1 && profilo && a.ForiNonTrascurabili) {
        w.testo("La presenza dei fori nella piattabanda del profilo (" + a.NumFori + "\xC3\xB8" + a.FiFori +
                ") non pu\xC3\xB2 essere trascurata nel calcolo del momento resistente.");
        w.fine_riga();
    }
    w.acapo(1);
}

void sforzo_normale(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    const double N = d.SforzoNormale;
    if (N > 0) {
        corsivo(w, "- Compressione ");
        w.tab(w.TabBase - 31);
        w.confronto(std::fabs(N), a.NcRd);
        w.riga("Resistenza di calcolo a compressione (N", "", "c,Rd", w.U(), F(a.NcRd, "0"));
        w.acapo(1);
    } else if (N < 0) {
        corsivo(w, "- Trazione (aste con fori)");
        w.tab(w.TabBase - 31);
        w.confronto(std::fabs(N), a.NtRd);
        w.riga("Resistenza di calcolo a trazione (N", "", "t,Rd", w.U(), F(a.NtRd, "0"));
        w.acapo(1);
        w.testo("Rispetto gerarchia delle resistenze (in presenza di azioni sismiche):");
        w.fine_riga();
        const bool f = w.confronto(a.NplRd, a.NuRd);
        ScriviFormula(w, "Resistenza plastica (N[pl,Rd]) < Resistenza ultima (N[u,Rd])");
        w.testo("\t" + w.U() + F(a.NplRd, "0") + verdetto(f) + F(a.NuRd, "0"));
        w.acapo(2);
    }
}

void flessione_retta(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    if (d.Taglio != 0 || a.SforzoNormaleEd != 0 || d.MomentoRisultante == 0) return;
    if (d.MomentoYEd != 0 && d.MomentoZEd != 0) return;
    w.tab(w.TabBase - 47);
    corsivo(w, "- Flessione retta");
    w.confronto(std::max(d.MomentoYEd, d.MomentoZEd), a.McRd);
    w.riga("Resistenza di calcolo a flessione retta (M", "", "c,Rd", w.Um(), F(a.McRd / 100, "0"));
    w.acapo(1);
}

// The condition's value line: "= (a + b + c) = S < 1".
std::string termini(const char* inizio, std::initializer_list<double> t, double somma) {
    std::string s = inizio;
    bool primo = true;
    for (double v : t) {
        s += (primo ? "" : " + ") + F(v, "0.000");
        primo = false;
    }
    return s + ") = " + F(somma, "0.000") + verdetto(somma > 1) + "1";
}

void presso_flessione(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    if (a.SforzoNormaleEd == 0 || (d.MomentoYEd == 0 && d.MomentoZEd == 0)) return;
    w.tab(w.TabBase - 47);
    const std::string Ry = a.RiduzioneTaglio ? "N,V,y,Rd" : "N,y,Rd";
    const std::string Rz = a.RiduzioneTaglio ? "N,V,z,Rd" : "N,z,Rd";
    const int c = a.ClasseSezMN;
    if (c == 1 || c == 2) {
        if (d.MomentoZEd == 0 || d.MomentoYEd == 0) {
            const bool y = d.MomentoZEd == 0;
            corsivo(w, "- Presso o tenso flessione retta");
            w.confronto(y ? d.MomentoYEd : d.MomentoZEd, y ? a.MNyRd : a.MNzRd);
            w.riga("Resistenza convenzionale a flessione retta (M", "", y ? Ry : Rz, w.Um(),
                   F((y ? a.MNyRd : a.MNzRd) / 100, "0"));
            w.acapo(1);
            return;
        }
        corsivo(w, "- Presso o tenso flessione biassiale");
        w.testo("Condizione di resistenza:");
        w.fine_riga();
        // n = NEd / Nc,Rd decides the form: the exponents 2 and 5n of a rolled I or H from n = 0.2
        const double n = a.NcRd > 0 ? a.SforzoNormaleEd / a.NcRd : 0;
        const std::string nome = trim(d.Profilato.Nome);
        const bool doppio_t = !nome.empty() && (nome[0] == 'I' || nome[0] == 'H');
        w.confronto(a.SommaBiax, 1);
        if (doppio_t && n >= 0.2)
            ScriviFormula(w, " (M[y,Ed]/M[" + Ry + "]){2}+(M[z,Ed]/M[" + Rz + "]){5n}");
        else
            ScriviFormula(w, " (M[y,Ed]/M[" + Ry + "])+(M[z,Ed]/M[" + Rz + "])");
        w.testo(termini(" = (", {a.TermineMyBiax, a.TermineMzBiax}, a.SommaBiax));
        w.acapo(2);
    } else if (c == 3) {
        corsivo(w, a.TermineMyElastica != 0 && a.TermineMzElastica != 0 ? "- Presso o tenso flessione biassiale"
                                                                          : "- Presso o tenso flessione retta");
        w.testo("Condizione di resistenza:");
        w.fine_riga();
        const bool f = w.confronto(a.SommaElastica, 1);
        ScriviFormula(w, "(N[Ed]\xC2\xB7~g[M0]/(A\xC2\xB7" "f[yk]))+(M[y,Ed]\xC2\xB7~g[M0]/(W[el,y]\xC2\xB7" "f[yk])+(M[z,Ed]"
                         "\xC2\xB7~g[M0]/(W[el,z]\xC2\xB7" "f[yk])) = ");
        w.fine_riga();
        if (f) MarcaNonVerificata(w);  // the second line of the same condition: counted once
        w.testo(termini(" = (", {a.TermineNElastica, a.TermineMyElastica, a.TermineMzElastica}, a.SommaElastica));
        w.acapo(2);
    } else if (c == 4) {
        w.testo(a.TermineMyEfficace != 0 && a.TermineMzEfficace != 0 ? "- Presso o tenso flessione biassiale"
                                                                      : "- Presso o tenso flessione retta");
        w.fine_riga();
        w.testo("Condizione di resistenza:");
        w.fine_riga();
        w.confronto(a.SommaEfficace, 1);
        ScriviFormula(w, "(N[Ed]\xC2\xB7~g[M0]/(A[eff,N]\xC2\xB7" "f[yk]))+(M[y,Ed]+N[Ed]\xC2\xB7" "e[y,N])\xC2\xB7~g[M0]/"
                         "(W[eff,M,y]\xC2\xB7" "f[yk])+(M[z,Ed]+N[Ed]\xC2\xB7" "e[z,N])\xC2\xB7~g[M0]/(W[eff,M,z]\xC2\xB7"
                         "f[yk])) = ");
        w.fine_riga();
        w.testo(termini("= (", {a.TermineNEfficace, a.TermineMyEfficace, a.TermineMzEfficace}, a.SommaEfficace));
        w.acapo(2);
    }
}

void area_taglio(Scrittore& w) {
    w.tab(w.TabBase - 32);
    w.riga("Area resistente a taglio (A", "", "v", "[cm\xC2\xB2] ", F(w.d.Acciaio.AreaTaglio, "0.00"));
}

void taglio_torsione(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    if (d.MomentoRisultante != 0 || d.Taglio == 0) return;
    corsivo(w, "- Taglio e/o torsione ");
    area_taglio(w);
    w.tab(w.TabBase - 31);
    const double V = std::fabs(d.Taglio);
    if (d.MomentoTorcente == 0) {
        w.confronto(V, a.VcRd);
        w.riga("Resistenza di calcolo a taglio (V", "", "c,Rd", w.U(), F(a.VcRd, "0"));
    } else {
        w.confronto(V, a.VcRdRid);
        w.riga("Resistenza di calcolo a taglio e torsione (V", "", "c,Rd,rid", w.U(), F(a.VcRdRid, "0"));
    }
    w.acapo(1);
}

void flessione_taglio(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const RisultatiAcciaioRelazione& a = d.Acciaio;
    if (d.Taglio == 0 || (d.MomentoYEd == 0 && d.MomentoZEd == 0) || d.MomentoRisultante == 0 ||
        a.SforzoNormaleEd != 0)
        return;
    corsivo(w, "- Flessione e Taglio");
    area_taglio(w);
    const double VEd = std::fabs(d.Taglio);
    const double MEd = std::max(d.MomentoYEd, d.MomentoZEd);
    if (a.VcRd > 0 && VEd <= 0.5 * a.VcRd) {
        // The shear is negligible: the plastic moment resistance holds.
        w.tab(w.TabBase - 31);
        w.riga("Resistenza di calcolo a taglio (V", "", "c,Rd", w.U(), F(a.VcRd, "0"));
        ScriviFormula(w, "V[Ed] / V[c,Rd]");
        w.testo("\t" + F(VEd / a.VcRd, "0.0") + " < " + rt::number_text(0.5));
        w.fine_riga();
        ScriviFormula(w, "Si pu\xC3\xB2 trascurare l\xE2\x80\x99influenza del taglio sulla resistenza a flessione (V[Ed] <= " +
                             rt::number_text(0.5) + "\xC2\xB7V[c,Rd])");
        w.fine_riga();
        w.tab(w.TabBase - 31);
        ScriviFormula(w, "Resistenza di calcolo a flessione (M[c,Rd] = M[pl,Rd])");
        w.testo("\t" + w.Um() + F(a.McRd / 100, "0"));
        w.fine_riga();
        rapporto(w, "M[Ed] / M[pl,Rd]", MEd, a.McRd);
        w.acapo(1);
        return;
    }
    // The moment resistance reduced for shear, ρ = (2·VEd/Vc,Rd − 1)², the web of area
    // Aw = tw·(h − 2·tf) taken at (1 − ρ)·fy; ρ stops at 1, where the web carries shear only.
    const ProfiloRelazione& p = d.Profilato;
    const double tw = p.SpessoreAnima, Aw = tw * (p.Altezza - 2 * p.SpessoreAla);
    const bool calcolabile = a.VcRd > 0 && tw > 0 && a.GammaM0 > 0;
    w.tab(w.TabBase - 32);
    if (calcolabile) {
        const double rho = std::min(1.0, std::pow(2 * VEd / a.VcRd - 1, 2));
        const double MVRd = (a.WResY - rho * Aw * Aw / (4 * tw)) * d.FykAcciaio / a.GammaM0;
        w.confronto(MEd, MVRd);
        ScriviFormula(w, "Resistenza convenzionale a flessione retta (M[y,V,Rd])");
        w.testo("\t" + w.Um() + F(MVRd / 100, "0"));
        w.fine_riga();
        rapporto(w, "M[Ed] / M[V,Rd]", MEd, MVRd);
    } else {
        w.senza_limite();
        ScriviFormula(w, "Resistenza convenzionale a flessione retta (M[y,V,Rd])");
        w.testo("\t" + w.Um() + kNonDisponibile);
        w.fine_riga();
    }
    // The shear itself against the shear resistance.
    w.tab(w.TabBase - 31);
    w.riga("Resistenza di calcolo a taglio (V", "", "c,Rd", w.U(), F(a.VcRd, "0"));
    rapporto(w, "V[Ed] / V[c,Rd]", VEd, a.VcRd);
    w.acapo(1);
}

}  // namespace

void Paragrafi_ResistenzaAcciaio(Scrittore& w) {
    if (!w.d.Acciaio.Calcolati) {
        ScriviRigaNonVerificata(w, "Verifiche di resistenza e di stabilit\xC3\xA0 dell'acciaio non eseguite.");
        return;
    }
    classi_e_fattori(w);
    tensioni_elastiche(w);
    w.acapo(1);
    w.grassetto(true);
    w.corsivo(true);
    w.testo("Verifiche di resistenza");
    w.fine_riga();
    fori(w);
    sforzo_normale(w);
    flessione_retta(w);
    presso_flessione(w);
    taglio_torsione(w);
    flessione_taglio(w);
}

}  // namespace dunor::relazione_sezione
