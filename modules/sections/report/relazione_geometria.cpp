// "DATI GEOMETRICI ED ELASTICI": dimensions by shape, section properties, homogenisation data
// and the coordinates of vertices and bars (limit-state report).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"

namespace dunor::relazione_sezione {

namespace {

std::string intero_o_2(double v) { return std::fabs(v - std::round(v)) < 1e-9 ? F(v, "0") : F(v, "0.00"); }

void dimensioni(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const ProfiloRelazione& p = d.Profilato;
    const bool ta = w.variante == Variante::TA;
    // The timber report takes its shape key from the section type.
    const bool legno = w.variante == Variante::Legno;
    const std::string k = trim(legno ? d.TipoSezione : p.Nome);
    auto mm = [&](const char* etichetta, double v) {
        w.testo(std::string(etichetta) + "\t[mm] " + Digitato(10 * v));
        w.fine_riga();
    };
    auto cm = [&](const char* etichetta, const std::string& v) {
        w.testo(std::string(etichetta) + "\t[cm] " + v);
        w.fine_riga();
    };
    auto profilo_t = [&] {
        w.tab(w.TabBase - 28);
        mm("Larghezza ala", p.Base);
        mm("Altezza sezione", p.Altezza);
        mm("Spessore ala", p.SpessoreAla);
        mm("Spessore anima", p.SpessoreAnima);
    };
    if (k == "rettangolare") {
        cm(legno ? "Base (b)" : "Base", Digitato(d.BaseInferiore));
        cm(legno ? "Altezza (h)" : "Altezza", Digitato(d.Altezza));
    } else if (k == "T" || k == "a L" || k == "L" || k == "a C" || k == "U" || k == "UPN" || k == "UAP") {
        profilo_t();
    } else if (k == "HSD" || k == "a doppio T") {
        w.tab(w.TabBase - 28);
        mm("Altezza sezione", p.Altezza);
        mm("Spessore anima", p.SpessoreAnima);
        mm("Larghezza ala superiore", p.BaseSup);
        mm("Larghezza ala inferiore", p.BaseInf);
        mm("Spessore ala superiore", p.SpessoreAlaSup);
        mm("Spessore ala inferiore", p.SpessoreAlaInf);
        mm("Dimensione proiezione saldatura", p.RaggioRaccordo);
    } else if (k == "circolare") {
        cm("Diametro sezione", Digitato(p.Altezza));
    } else if (ta && k == "anulare") {
        // the allowable-stress report states the ring in centimetres
        cm("Diametro sezione", Digitato(p.Altezza));
        cm("Spessore sezione", Digitato(p.SpessoreAnima));
    } else if (!ta && (k == "anulare" || k == "Tubi")) {
        w.tab(w.TabBase - 28);
        mm("Diametro sezione", p.Altezza);
        mm("Spessore sezione", p.SpessoreAnima);
    } else if (k == (legno ? "anulare asimmetrica" : "anulare asimm")) {
        cm("Diametro esterno", Digitato(2 * p.RaggioRaccordo));
        cm("Diametro interno", Digitato(2 * p.RaggioBordo));
        cm("Eccentricit\xC3\xA0 sezione", Digitato(p.DistBaricentroX));
    } else if (ta && k == "scatolare") {
        cm("Base sezione", Digitato(p.Base));
        cm("Altezza sezione", Digitato(p.Altezza));
        cm("Spessore sezione", Digitato(p.SpessoreAla));
    } else if (!ta && (k == "scatolare" || k == "Scat Quad" || k == "Scat Rett")) {
        w.tab(w.TabBase - 28);
        mm("Base sezione", p.Base);
        mm("Altezza sezione", p.Altezza);
        mm("Spessore sezione", p.SpessoreAla);
    } else if (k == (legno ? "scatolare asimmetrica" : "scatolare asimm")) {
        cm("Base sezione", Digitato(p.Base));
        cm("Altezza sezione", Digitato(p.Altezza));
        cm("Spessore superiore", Digitato(p.SpessoreAlaSup));
        cm("Spessore inferiore", Digitato(p.SpessoreAlaInf));
        cm("Spessore sinistro", Digitato(p.SpessoreSin));
        cm("Spessore destro", Digitato(p.SpessoreDes));
    } else if (k == "poligonale") {
        cm("Numero lati", F(p.NumLati, "0"));
        cm("Dimensione lato", Digitato(p.Base));
    } else if (k == "poligonale cava") {
        cm("Numero lati", F(p.NumLati, "0"));
        cm("Lato esterno", Digitato(p.Base));
        const double interno =
            p.NumLati > 0 ? 2 * p.RaggioBordo * std::tan(std::numbers::pi / p.NumLati) : 0.0;
        cm("Lato interno", intero_o_2(interno));
        cm("Spessore", Digitato(p.SpessoreAla));
    } else if (k == "generica") {
    } else if (!p.Nome.empty() && (trim(p.Nome)[0] == 'I' || trim(p.Nome)[0] == 'H')) {
        profilo_t();
    }
}

// Where the coordinate columns end: TabBase + 50 (bars + 52) and 60 further, unless "[cm]" after
// the tab stop at TabBase − 25 and the widest coordinate would not fit before that end in the
// face the widths are measured in; then both columns move right together, so that they stay
// aligned and never spill onto the next tab stop.
struct Colonne {
    double x, y;
};
Colonne colonne(double TabBase, double x, double y, const char* piu_largo) {
    const double minimo = TabBase - 25 + LarghezzaTesto("[cm]") + LarghezzaTesto(piu_largo) + 4;
    const double spinta = std::max(0.0, minimo - (TabBase + x));
    return {TabBase + x + spinta, TabBase + y + spinta};
}

}  // namespace

void Capitolo_Geometria(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    const ProfiloRelazione& p = d.Profilato;
    const bool ta = w.variante == Variante::TA;
    const double gradi = 180 / std::numbers::pi;
    w.grassetto(true);
    w.sottolineato(true);
    w.testo("DATI GEOMETRICI ED ELASTICI");
    w.acapo(2);
    w.tab(w.TabBase - 25);
    dimensioni(w);

    const std::string cm2 = "[cm\xC2\xB2] ", cm3 = "[cm\xC2\xB3] ";
    auto potenza = [&](const std::string& etichetta, const std::string& ped, bool matematico, const char* e,
                       const std::string& valore) {
        w.testo(etichetta);
        if (matematico) {
            // ξ and η: the subscript in the mathematical font
            w.pedice_simbolo(ped);
        } else {
            w.pedice(ped);
        }
        w.testo(")\t");
        w.unita_potenza(e);
        w.testo(valore);
        w.fine_riga();
    };
    w.tab(w.TabBase - 32);
    w.riga("Area sezione", "", "", cm2, F(w.variante == Variante::Legno ? d.Area : d.AreaSezione, "0.00"));
    if (w.variante != Variante::Legno && d.Parziale == 1 && d.SezReagente == 1 && d.EscludiFerri == 0)
        w.riga("Area sezione reagente omogeneizzata", "", "", cm2, F(d.Area, "0.00"));
    w.tab(w.TabBase - 25);
    w.riga("Posizione baricentro dal lembo inferiore (E", "", "y", "[cm] ", F(p.DistBaricentroY, "0.00"));
    w.riga("Posizione baricentro dal lembo sinistro (E", "", "z", "[cm] ", F(p.DistBaricentroX, "0.00"));
    w.tab(w.TabBase - 32);
    w.riga("Momento statico (S", "", "y'", cm3, F(d.MomentoStaticoY, "0.00"));
    w.riga("Momento statico (S", "", "z'", cm3, F(d.MomentoStaticoZ, "0.00"));
    potenza("Momento d'inerzia (J", "y", false, "4", F(d.InerziaXOrig, "0.00"));
    potenza("Momento d'inerzia (J", "z", false, "4", F(d.InerziaYOrig, "0.00"));
    if (w.variante != Variante::Legno && (ta || d.MomentoCentrifugo > 0))
        potenza("Momento centrifugo (J", "yz", false, "4", F(d.MomentoCentrifugo, "0.00"));
    potenza("Momento principale d'inerzia (J", "x", true, "4", F(d.InerziaXi, "0.00"));
    potenza("Momento principale d'inerzia (J", "h", true, "4", F(d.InerziaEta, "0.00"));
    if (w.variante == Variante::Legno) {
        potenza("Inerzia torsionale (J", "t", false, "4", F(d.InerziaTorsionale, "0.0"));
        potenza("Modulo di resistenza minimo asse debole (W", "y,min", false, "3", F(d.WyMin, "0.00"));
        potenza("Modulo di resistenza minimo asse forte (W", "z,min", false, "3", F(d.WzMin, "0.00"));
        potenza("Modulo di resistenza torsionale (W", "t", false, "3", F(d.ModuloTorsionale, "0.00"));
    }
    auto angolo = [&](const std::string& simb, const std::string& ped, bool matematico, double v) {
        w.testo(simb == "a" ? "Inclinazione asse principale (" : "Raggio principale d'inerzia (");
        w.simbolo(simb);
        if (matematico) w.pedice_simbolo(ped);
        else w.pedice(ped);
        w.testo(")\t");
        w.testo(simb == "a" ? "[ \xC2\xB0 ] " + F(v, "0.0000") : "[cm] " + F(v, "0.00"));
        w.fine_riga();
    };
    w.tab(w.TabBase - 23);
    angolo("a", "x", true, d.AngoloAssePrinc * gradi);
    angolo("a", "h", true, d.AngoloAsseEta * gradi);
    w.tab(w.TabBase - 25);
    angolo("r", "x", true, d.RaggioXi);
    angolo("r", "h", true, d.RaggioEta);
    if (!ta && d.Materiale == "Acciaio") {
        w.tab(w.TabBase - 32);
        potenza("Modulo di resistenza elastico y-y (W", "el,y", false, "3", F(d.WelY, "0.00"));
        potenza("Modulo di resistenza elastico z-z (W", "el,z", false, "3", F(d.WelZ, "0.00"));
        potenza("Modulo di resistenza plastico y-y (W", "pl,y", false, "3", F(p.ModuloPlasticoY, "0.00"));
        potenza("Modulo di resistenza plastico z-z (W", "pl,z", false, "3", F(p.ModuloPlasticoZ, "0.00"));
        const bool lamiera = trim(d.TipoSezione.substr(0, 11)) == "Lamiera Gre";
        potenza("Momento d'inerzia torsionale (J", "t", false, "4", F(p.CostanteTorsione, lamiera ? "0.000" : "0.00"));
        if (p.CostanteIngobbamento > 0)
            potenza("Momento d'inerzia dell'area settoriale (J", "w", true, "6", F(p.CostanteIngobbamento, "0"));
    }
    w.tab(w.TabBase - 23);
    w.testo("Inclinazione dell'asse neutro (");
    w.simbolo("a");
    w.pedice("n");
    w.testo(")\t[ \xC2\xB0 ] " + F((d.AngoloAssePrinc + d.AngoloAsseNeutro) * gradi, "0.0000"));
    w.fine_riga();
    w.acapo(1);

    if (w.variante != Variante::Legno && d.EscludiFerri == 0) {
        if (ta) {
            const std::string n = F(d.CoeffOmog, " #");
            w.tab(w.TabBase - LarghezzaTesto(n));
            w.testo("Coeff. di omogeneizzazione\t" + n);
        } else {
            w.tab(w.TabBase + 6);
            w.testo("Coeff. di omogeneizzazione\t" + F(d.CoeffOmog, " 0"));
        }
        w.fine_riga();
        w.tab(w.TabBase - 25);
        w.testo("Copriferro superiore\t[cm] " + Digitato(d.CopriferroSup));
        w.fine_riga();
        w.testo("Copriferro inferiore\t[cm] " + Digitato(d.CopriferroInf));
        w.fine_riga();
        w.acapo(1);
    }

    if (d.StampaCoordVer == 1) {
        w.testo(" Coordinate della sezione");
        w.fine_riga();
        w.tab(w.TabBase - 25);
        const std::size_t n = std::min(d.XPoligono.size(), d.YPoligono.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::string X = F(d.XPoligono[i], "  0.00;-0.00"), Y = F(d.YPoligono[i], "  0.00;-0.00");
            const Colonne c = colonne(w.TabBase, 50, 110, "  -000,00");
            w.tab_n(1, c.x - LarghezzaTesto(X));
            w.tab_n(2, c.y - LarghezzaTesto(Y));
            const std::string k = std::to_string(i + 1);
            w.testo("vertice " + k + " (X");
            w.pedice(k);
            w.testo("; Y");
            w.pedice(k);
            w.testo(")\t[cm]\t" + X + ";\t" + Y);
            w.fine_riga();
        }
        w.acapo(1);
    }

    // The allowable-stress report heads the list of every concrete section, bars or not.
    if (w.variante != Variante::Legno && d.Materiale == "Calcestruzzo" && (ta || d.EscludiFerri == 0)) {
        w.testo(" Coordinate delle armature");
        w.fine_riga();
    }
    const double bx = ta ? 50 : 52, by = ta ? 110 : 112;
    if (d.Materiale == "Calcestruzzo" && d.EscludiFerri == 0) {
        w.tab(w.TabBase - 25);
        auto barre = [&](const std::vector<BarraRelazione>& v, int& k) {
            for (const BarraRelazione& b : v) {
                ++k;
                const std::string X = F(b.X, "   0.00;-0.00"), Y = F(b.Y, "   0.00;-0.00");
                const Colonne c = colonne(w.TabBase, bx, by, "   -000,00");
                w.tab_n(1, c.x - LarghezzaTesto(X));
                w.tab_n(2, c.y - LarghezzaTesto(Y));
                const std::string i = std::to_string(k);
                w.testo("barra " + i + ": \xC3\xB8" + std::to_string(b.Diametro) + " (X");
                w.pedice(i);
                w.testo("; Y");
                w.pedice(i);
                w.testo(")\t[cm]\t" + X + ";\t" + Y);
                w.fine_riga();
            }
        };
        int k = 0;
        if (!d.FerriSup.empty()) {
            w.corsivo(true);
            w.testo(d.ArmaturaPerimetrale != 0 ? "  Armatura perimetrale" : "  Armatura superiore");
            w.fine_riga();
            barre(d.FerriSup, k);
        }
        if (d.ArmaturaPerimetrale == 0) {
            w.corsivo(true);
            w.testo("  Armatura inferiore");
            w.fine_riga();
            k = 0;
            barre(d.FerriInf, k);
        }
        w.acapo(1);
    } else if (ta && d.Materiale == "Calcestruzzo") {
        w.acapo(1);
    }
}

}  // namespace dunor::relazione_sezione
