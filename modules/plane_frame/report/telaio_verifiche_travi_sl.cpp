// The beam chapter of the frame's limit-state report.
#include "modules/plane_frame/report/telaio_verifiche_travi_sl.h"

#include <cctype>
#include <cmath>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool esiste(const RisultatiTelaio& r, int i, int j) {
    return i >= 1 && j >= 1 && u(i) < r.RisultatiTrave.size() && u(j) < r.RisultatiTrave[u(i)].size();
}

class CapitoloTravi {
public:
    explicit CapitoloTravi(ScrittoreTelaio& w) : w(w), r(w.r), m(w.c.MaterialiRun) {}
    ScrittoreTelaio& w;
    const RisultatiTelaio& r;
    const MaterialiCalcolo& m;
    std::vector<VerificaRelazioneTelaio> out;

    const RisultatoTrave& trave(const SezioneTraveTelaio& s) const { return r.RisultatiTrave[u(s.Piano)][u(s.Campata)]; }
    static double M(const RisultatoTrave& t, int k) { return k == 1 ? t.MomentoSin : k == 2 ? t.MomentoDes : t.MomentoCampata; }
    static double V(const RisultatoTrave& t, int k) { return k == 1 ? t.TaglioSin : t.TaglioDes; }
    static std::string W(double v) { return relazione::ScrittoreRelazione::W(v); }
    static std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }

    // The check of the next line(s): marked and counted when it fails.
    bool verifica(const std::string& etichetta, double valore, double limite, bool fallisce) {
        w.verifica(fallisce);
        out.push_back({etichetta, valore, limite, fallisce});
        return fallisce;
    }

    // Steps 2 and 3: bending at a section.
    void flessione(const SezioneTraveTelaio& s, bool positivo) {
        const RisultatoTrave& t = trave(s);
        const int k = s.Elemento;
        const std::string cm2 = "[cm\xC2\xB2] ";
        w.linea(w.TM(), std::string(positivo ? "Momento massimo positivo " : "Momento massimo negativo ") + s.Luogo, w.Um(),
                F(M(t, k), "0.0"));
        if (positivo) {
            w.linea(-32, "Armatura necessaria inferiore", cm2,
                    F(t.AreaInfNecessaria[u(k)], "0.0") + " (" + t.FerriInf[u(k)] + ")");
            w.linea(-32, "Armatura superiore", cm2, F(t.AreaSup[u(k)], "0.0") + " (" + t.FerriSup[u(k)] + ")");
        } else {
            w.linea(-32, "Armatura necessaria superiore", cm2,
                    F(t.AreaSupNecessaria[u(k)], "0.0") + " (" + t.FerriSup[u(k)] + ")");
            w.linea(-32, "Armatura inferiore", cm2, F(t.AreaInf[u(k)], "0.0") + " (" + t.FerriInf[u(k)] + ")");
        }
        const double d = t.Altezza - m.Copriferro;
        const double rapporto = d > 0 ? t.AsseNeutroSLU[u(k)] / d : 0;
        verifica("x/d", rapporto, m.RapportoAsseNeutroLim, rapporto > m.RapportoAsseNeutroLim);
        w.linea(-25, "Asse neutro (x/d = " + F(rapporto, "0.00") + w.segno + F(m.RapportoAsseNeutroLim, "0.00") + ")", "[cm] ",
                F(t.AsseNeutroSLU[u(k)], "0.0"));
        verifica("MRd", std::abs(M(t, k)), std::abs(t.MomentoUltimo[u(k)]), std::abs(M(t, k)) > std::abs(t.MomentoUltimo[u(k)]));
        w.linea_pedice(w.TM(), "Momento resistente ultimo (M", "Rd", ")", w.Um(), W(t.MomentoUltimo[u(k)]), 2);
    }

    // Step 4: shear at an end, its resistances against the size of the shear.
    void taglio(const SezioneTraveTelaio& s) {
        const RisultatoTrave& t = trave(s);
        const ProgettoTelaio& p = r.Progetto;
        const int k = s.Elemento;
        const double v = V(t, k), W_ = std::abs(v);
        w.linea(w.TV(), "Taglio massimo " + s.Luogo, w.U(), F(v, "0.0"));
        const std::string a = F(t.AreaStaffe[u(k)], "0.00");
        const std::string spazi(a.size() < 6 ? 6 - a.size() : 0, ' ');
        w.linea(-49, "Armatura staffe", "[cm\xC2\xB2/m] ",
                a + spazi + "(" + std::string(rt::kDiameterSign) + std::to_string(p.DiametroStaffe) + "/" +
                    F(t.PassoStaffe[u(k)], "0") + " cm)");
        if (p.AreaPiegatiMax > 0)
            w.linea(-32, "Armatura ferri di parete", "[cm\xC2\xB2] ",
                    F(p.AreaPiegatiMax, "0.0") + " " + FerriPiegatiInDue(t.FerriPiegati[u(k)]));
        const double VRd = t.VRd[u(k)], VRsd = t.VRsd[u(k)], VRcd = t.VRcd[u(k)];
        verifica("VRd", VRd, W_, VRd < W_ && (VRsd < W_ || VRcd < W_));
        w.linea_pedice(w.TV(), "Resistenza a taglio del cls non armato (V", "Rd", ")", w.U(), W(VRd));
        // The stirrups' resistance is VRsd, the compressed strut's VRcd: each under its own name.
        verifica("VRsd", VRsd, W_, VRsd < W_);
        w.linea_pedice(w.TV(), "Resistenza con armatura a taglio (V", "Rsd", ")", w.U(), W(VRsd));
        verifica("VRcd", VRcd, W_, VRcd < W_);
        w.linea_pedice(w.TV(), "Resistenza a taglio bielle di cls compresse (V", "Rcd", ")", w.U(), W(VRcd), 3);
    }

    // Steps 5 and 6: the service stresses and the cracking of a section.
    void esercizio(const SezioneTraveTelaio& s, bool campata) {
        const RisultatoTrave& t = trave(s);
        const int k = s.Elemento;
        const double Mk = M(t, k);
        const std::string segno_m = campata ? "positivo" : "negativo";
        w.titolo(" Verifica SLE " + s.Luogo + " - Stato limite di limitazione delle tensioni", 1);
        // A concrete stress that fails marks the moment line before it too.
        verifica("SigCRara", t.SigCRara[u(k)], m.SigCLimRara, t.SigCRara[u(k)] > m.SigCLimRara);
        w.linea(w.TM(), "Momento massimo " + segno_m + " per comb. rara", w.Um(), F(Mk * r.CoeffRara, "0.0"), 1, false);
        w.linea_simbolo(w.TS(), "Tensione nel cls per comb. rara (", "s", "c", w.Ucm2(),
                        F(t.SigCRara[u(k)], "0.0") + w.segno + rt::number_text(m.SigCLimRara));
        verifica("SigSRara", t.SigSRara[u(k)], m.SigSLim2, t.SigSRara[u(k)] > m.SigSLim2);
        w.linea_simbolo(w.TS(), "Tensione nel ferro per comb. rara (", "s", "s", w.Ucm2(),
                        F(t.SigSRara[u(k)], "0.0") + w.segno + rt::number_text(m.SigSLim2));
        verifica("SigCQP", t.SigCQP[u(k)], m.SigCLimQP, t.SigCQP[u(k)] > m.SigCLimQP);
        w.linea(w.TM(), "Momento massimo " + segno_m + " per comb. quasi perm.", w.Um(), F(Mk * r.CoeffQP, "0.0"), 1, false);
        w.linea_simbolo(w.TS(), "Tensione nel cls per comb. quasi perm. (", "s", "c", w.Ucm2(),
                        F(t.SigCQP[u(k)], "0.0") + w.segno + rt::number_text(m.SigCLimQP));
        verifica("SigSQP", t.SigSQP[u(k)], m.SigSLim, t.SigSQP[u(k)] > m.SigSLim);
        w.linea_simbolo(w.TS(), "Tensione nel ferro per comb. quasi perm. (", "s", "s", w.Ucm2(),
                        F(t.SigSQP[u(k)], "0.0") + w.segno + rt::number_text(m.SigSLim), 2);

        w.titolo(" Verifica SLE " + s.Luogo + " - Fessurazione", 1);
        struct Comb {
            double c, Mf, wk, wl;
            const char* momento;
            const char* ampiezza;
        };
        const Comb comb[2] = {
            {r.CoeffQP, t.MomentoFessurazione[u(k)], t.AperturaQP[u(k)], m.WLim2,
             "Momento di fessurazione per comb. quasi perm. (M",
             campata ? "Ampiezza delle fessure per comb. quasi perm. (W" : "Ampiezza delle fessure comb. q.perm. (W"},
            {r.CoeffFrequente, t.MomentoFessurazioneFreq[u(k)], t.AperturaFreq[u(k)], m.WLim1,
             "Momento di fessurazione per comb. freq. (M", "Ampiezza delle fessure per comb. freq. (W"}};
        for (const Comb& x : comb) {
            const double Mc = x.c * std::abs(Mk);
            const bool integra = x.Mf > Mc;
            // This comparison is no check: it neither counts nor marks.
            w.linea_pedice(w.TM(), x.momento, "f", ")", w.Um(), W(x.Mf) + (integra ? " > " : " < ") + F(Mc, "0.0"));
            if (campata) w.tab(w.TabulazioneBase - 28);
            if (integra) {
                w.testo("Trave non fessurata.");
                w.acapo(1);
                continue;
            }
            if (!(x.wk > 0)) continue;
            verifica("W", x.wk, x.wl, x.wk > x.wl);
            w.linea_pedice(-28, x.ampiezza, "m", ")", "[mm] ", F(x.wk, "0.00") + w.segno + F(x.wl, "0.0"));
        }
        w.acapo(1);
    }

    void scrivi() {
        const ProgettoTelaio& p = r.Progetto;
        w.titolo("VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE NELLE TRAVI", 3);
        w.titolo(" Verifica allo S.L.U.", 1);
        const SezioneTraveTelaio campata = SezioneCampata(r, p.PosMomentoCampataMax);
        const SezioneTraveTelaio nodo = SezioneEstremo(r, p.PosMomentoNodoMax);
        const SezioneTraveTelaio taglio_max = SezioneEstremo(r, p.PosTaglioMax);
        const bool con_nodo = nodo.Valida && M(trave(nodo), nodo.Elemento) != 0;
        if (campata.Valida) flessione(campata, true);
        if (con_nodo) flessione(nodo, false);
        if (taglio_max.Valida) taglio(taglio_max);
        if (con_nodo) esercizio(nodo, false);
        if (campata.Valida) {
            esercizio(campata, true);
            w.acapo(1);
        }
        const SezioneTraveTelaio freccia = SezioneCampata(r, p.PosFrecciaMax);
        w.titolo(" Verifica SLE " + freccia.Luogo + " - Deformabilit\xC3\xA0", 1);
        w.testo("Abbassamento max per comb. rara\t[mm] " + F(p.FrecciaMax * r.CoeffRara, "0.0"));
        w.acapo(1);
        w.testo("Abbassamento max per comb. quasi perm.\t[mm] " + F(p.FrecciaMax * r.CoeffQP, "0.0"));
        w.acapo(5);
        w.titolo("   ARMATURA TRAVI", 1);
        w.TabelleArmaturaTravi();
        w.acapo(3);
    }
};

}  // namespace

SezioneTraveTelaio SezioneCampata(const RisultatiTelaio& r, const std::string& posizione) {
    SezioneTraveTelaio s;
    const PosizioneTelaio p = LeggiPosizioneTelaio(posizione);
    s.Piano = p.Piano;
    s.Campata = p.Primo;
    s.Elemento = 3;
    s.Valida = p.Valida && esiste(r, s.Piano, s.Campata);
    s.Luogo = "(piano " + std::to_string(s.Piano) + ", trave " + std::to_string(s.Campata) + "-" + std::to_string(s.Campata + 1) + ")";
    return s;
}

SezioneTraveTelaio SezioneEstremo(const RisultatiTelaio& r, const std::string& posizione) {
    SezioneTraveTelaio s;
    const PosizioneTelaio p = LeggiPosizioneTelaio(posizione);
    s.Piano = p.Piano;
    s.Campata = p.Campata;
    s.Elemento = p.Primo == p.Campata ? 1 : 2;
    s.Valida = p.Valida && esiste(r, s.Piano, s.Campata);
    s.Luogo = "(piano " + std::to_string(s.Piano) + ", trave " + std::to_string(s.Campata) + "-" +
              std::to_string(s.Campata + 1) + ", app." + std::to_string(p.Primo) + ")";
    return s;
}

std::string FerriPiegatiInDue(const std::string& ferri) {
    std::size_t i = 0;
    while (i < ferri.size() && std::isdigit(static_cast<unsigned char>(ferri[i]))) ++i;
    if (i == 0) return ferri.empty() ? std::string() : "(" + ferri + ")";
    const int n = std::stoi(ferri.substr(0, i));
    // An odd count keeps every bar: the larger half first.
    const int a = (n + 1) / 2, b = n - a;
    return "(" + std::to_string(a) + "+" + std::to_string(b) + ferri.substr(i) + ")";
}

std::vector<VerificaRelazioneTelaio> CapitoloTraviSL(ScrittoreTelaio& w) {
    CapitoloTravi c(w);
    c.scrivi();
    return c.out;
}

}  // namespace dunor
