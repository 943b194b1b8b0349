#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor {
namespace {

// The first check that could not be computed names the run's error.
void annota(VerificheTraveRov& v, bool valido, const std::string& cosa, const std::string& errore) {
    if (!valido && v.Errore.empty()) v.Errore = cosa + ": " + errore;
}

void senza_ferri(VerificheTraveRov& v, const TensioniRov& t, const char* messaggio) {
    if (t.SenzaFerri && v.SenzaFerri.empty()) v.SenzaFerri = messaggio;
}

// The strip of footing flange, 100 cm wide and h_ala deep.
SezioneVerificaRov StrisciaAla(const SezioneVerificaRov& s, double c) {
    SezioneVerificaRov a;
    a.Bf = a.bw = 100;
    a.H = s.AltezzaAla();
    a.hf = 0;
    a.d = a.H - c;
    a.Rettangolo = true;
    return a;
}

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class V>
double a(const V& v, int i) {
    return i >= 0 && u(i) < v.size() ? static_cast<double>(v[u(i)]) : 0.0;
}

double m40(const MatriceRov& m, int i, int k) {
    return i >= 0 && u(i) < m.size() ? a(m[u(i)], k) : 0.0;
}

// The diameter that ends a diameter text ("ø10" → 10).
int DiametroTesto(std::string_view t) {
    std::size_t k = t.size();
    while (k > 0 && std::isdigit(static_cast<unsigned char>(t[k - 1]))) --k;
    int d = 0;
    for (std::size_t i = k; i < t.size(); ++i) d = 10 * d + (t[i] - '0');
    return d;
}

}  // namespace

SezioneVerificaRov SezioneCampataRov(const RisultatiTraveRov& r, int s) {
    const TraveRovCalcolo& t = r.Trave;
    const double k = t.InMetri ? 100 : 1;
    SezioneVerificaRov z;
    z.Bf = k * a(t.BaseMaggiore, s);
    z.bw = k * a(t.BaseAnima, s);
    z.hf = k * a(t.AltezzaAla, s);
    z.H = k * a(t.AltezzaTotale, s);
    z.d = a(r.AltezzaUtile, s);
    z.Rettangolo = a(r.TipoSezione, s) == 1;
    if (z.Rettangolo) z.bw = z.Bf;
    return z;
}

RapportiCaricoRov RapportiCaricoCampataRov(const RisultatiTraveRov& r, int s) {
    const TraveRovCalcolo& t = r.Trave;
    return {a(t.RapportoCaricoRaro, s), a(t.RapportoCaricoFreq, s), a(t.RapportoCaricoQP, s)};
}

int CampataPosizione(const std::string& p) {
    int s = 0;
    for (char ch : p) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) break;
        s = 10 * s + (ch - '0');
    }
    return s;
}


double AlaRov::AreaFerri() const {
    return Passo > 0 ? 100 * static_cast<double>(AreaFerro(FiStaffe)) / Passo : 0;
}

UltimoRov UltimoSezioneRov(const SezioneVerificaRov& s, const MaterialiCalcolo& m, double c, double M,
                           double AsInf, double AsSup) {
    // Web on top (B), flange at the bottom (Bw): the shared routine takes the real widths, so the
    // flange a negative moment compresses is kept whatever the depth of the neutral axis.
    const EsitoSLU e = CalcolaSLU_Sezione(
        {s.bw, s.Bf, s.Rettangolo ? 0 : s.hf, s.H, AsInf, AsSup, c, s.Rettangolo ? "R" : "Trov"}, m, 0, M);
    UltimoRov u;
    u.Mu = e.MomentoUltimo;
    u.AsseNeutro = (s.H - c) * e.RapportoAsseNeutro;
    u.Valido = e.Valido;
    return u;
}

EsercizioRov EsercizioSezioneRov(const SezioneVerificaRov& s, const MaterialiCalcolo& m, double c, double M,
                                 int Fi, double AsInf, double AsSup, const RapportiCaricoRov& r) {
    // The shared routine's T has its flange on top: the inverted T is given upside down, the
    // moment with its sign changed and the bar layers exchanged, so that a positive moment
    // compresses the web and a negative one the flange.
    const double hf = s.Rettangolo ? 0 : s.hf;
    const EsitoFessurazione f = VerificaFessurazione(m, -M, s.Bf, s.bw, hf, s.H, Fi, AsSup, AsInf, c, r.Rara,
                                                     r.Frequente, r.QuasiPermanente);
    EsercizioRov e;
    e.SigCRara = f.SigCRara, e.SigSRara = f.SigSRara, e.SigCQP = f.SigCQP, e.SigSQP = f.SigSQP;
    e.MomFess = f.McrQP, e.ApertQP = f.WkQP, e.MomFess2 = f.McrFr, e.ApertFreq = f.WkFr;
    e.Valido = f.Valido;
    return e;
}

TensioniRov TensioniSezioneRov(const SezioneVerificaRov& s, const MaterialiCalcolo& m, double M, double V,
                               double AsInf, double AsSup) {
    // Upside down as above: the flange on top.
    const EsitoTensioni t = CalcolaTensioni(m, -M, V, s.Bf, s.bw, s.d, s.Rettangolo ? 0 : s.hf, AsSup, AsInf,
                                            s.Rettangolo ? "R" : "Trov");
    TensioniRov r;
    r.AsseNeutro = t.x, r.SigmaC = t.SigmaC, r.SigmaF = t.SigmaS, r.Tau = t.Tau;
    r.Valido = t.Valido();
    r.SenzaFerri = (M != 0 || V != 0) && !(AsInf + AsSup > 0);
    return r;
}

ResistenzeTaglioRov TaglioTraveRov(const TaglioRov& t, const MaterialiCalcolo& m, double c) {
    const SezioneVerificaRov& s = t.Sezione;
    // One stirrup with all its legs at its spacing; a bar of diameter 0 is no stirrup.
    const double Asw = t.Bracci * static_cast<double>(AreaFerro(t.FiStaffe));
    const double passo = Asw > 0 && t.Passo > 0 ? t.Passo : 0;
    const EsitoTaglio e = VerificaTaglioSLU(m, 0, t.M, std::fabs(t.V), 0, passo > 0 ? Asw : 0, passo, s.Bf, s.bw,
                                            s.Rettangolo ? 0 : s.hf, s.H, t.AsInf, t.Fi, t.AsSup, t.Fi, c);
    ResistenzeTaglioRov r;
    r.VRd = e.VRd, r.VRsd = e.VRsd, r.VRcd = e.VRcd;
    r.Valido = e.Valido;
    return r;
}

void VerificaSezioniRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m, VerificheTraveRov& v) {
    const double c = in.Copriferro;
    const FlessioneRov& p = in.Positiva;
    const FlessioneRov& n = in.Negativa;
    if (in.MetodoCalcolo == 1) {
        const UltimoRov up = UltimoSezioneRov(p.Sezione, m, c, p.M, p.AsInf, p.AsSup);
        v.MuPositivo = up.Mu, v.AsseNeutroPositivo = up.AsseNeutro;
        annota(v, up.Valido, "positive section", "ultimate bending");
        const UltimoRov un = UltimoSezioneRov(n.Sezione, m, c, n.M, n.AsInf, n.AsSup);
        v.MuNegativo = un.Mu, v.AsseNeutroNegativo = un.AsseNeutro;
        annota(v, un.Valido, "negative section", "ultimate bending");

        const EsercizioRov ep = EsercizioSezioneRov(p.Sezione, m, c, p.MServizio, p.Fi, p.AsInf, p.AsSup, p.Rapporti);
        v.SigCRaraPositivo = ep.SigCRara, v.SigSRaraPositivo = ep.SigSRara;
        v.SigCQPPositivo = ep.SigCQP, v.SigSQPPositivo = ep.SigSQP;
        v.MomFessPositivo = ep.MomFess, v.ApertQPPositivo = ep.ApertQP;
        v.MomFessPositivo2 = ep.MomFess2, v.ApertFreqPositivo = ep.ApertFreq;
        annota(v, ep.Valido, "positive section", "service stresses");
        const EsercizioRov en = EsercizioSezioneRov(n.Sezione, m, c, n.MServizio, n.Fi, n.AsInf, n.AsSup, n.Rapporti);
        v.SigCRaraNegativo = en.SigCRara, v.SigSRaraNegativo = en.SigSRara;
        v.SigCQPNegativo = en.SigCQP, v.SigSQPNegativo = en.SigSQP;
        v.MomFessNegativo = en.MomFess, v.ApertQPNegativo = en.ApertQP;
        v.MomFessNegativo2 = en.MomFess2, v.ApertFreqNegativo = en.ApertFreq;
        annota(v, en.Valido, "negative section", "service stresses");
    } else {
        const TensioniRov tp = TensioniSezioneRov(p.Sezione, m, p.M, 0, p.AsInf, p.AsSup);
        v.SigmaCPositivo = tp.SigmaC, v.SigmaFPositivo = tp.SigmaF;
        annota(v, tp.Valido, "positive section", "working stresses");
        senza_ferri(v, tp, "Sezione all'appoggio senza ferri: verifica non eseguibile.");
        // Without any negative moment the span bars of sN are checked under the largest positive
        // moment in the geometry of sP.
        const TensioniRov tn =
            in.SenzaMomentoNegativo
                ? TensioniSezioneRov(in.SezionePositivaCampata, m, in.MomentoMaxPositivo, 0, n.AsInf, n.AsSup)
                : TensioniSezioneRov(n.Sezione, m, n.M, 0, n.AsInf, n.AsSup);
        v.SigmaCNegativo = tn.SigmaC, v.SigmaFNegativo = tn.SigmaF;
        annota(v, tn.Valido, "negative section", "working stresses");
        senza_ferri(v, tn, "Sezione in campata senza ferri: verifica non eseguibile.");
    }
}

void VerificaTaglioRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m, VerificheTraveRov& v) {
    const TaglioRov& t = in.Taglio;
    if (in.MetodoCalcolo == 1) {
        const ResistenzeTaglioRov r = TaglioTraveRov(t, m, in.Copriferro);
        v.VRdTaglio = r.VRd, v.VRsdTaglio = r.VRsd, v.VRcdTaglio = r.VRcd;
        const bool staffe = t.Bracci > 0 && t.FiStaffe > 0 && t.Passo > 0;
        v.BracciTaglio = staffe ? t.Bracci : 0;
        v.FiStaffeTaglio = staffe ? t.FiStaffe : 0;
        v.PassoTaglio = staffe ? t.Passo : 0;
        annota(v, r.Valido, "shear", "ultimate resistances");
    } else {
        const TensioniRov r = TensioniSezioneRov(t.Sezione, m, 0, std::fabs(in.TaglioMaxTA), t.AsInf, t.AsSup);
        v.TauTaglio = r.Tau;
        annota(v, r.Valido, "shear", "shear stress");
        senza_ferri(v, r, "Sezione di taglio massimo senza ferri: verifica a taglio non eseguibile.");
    }
}

void VerificaAlaRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m, VerificheTraveRov& v) {
    const AlaRov& a = in.Ala;
    const double c = in.Copriferro;
    const SezioneVerificaRov s = StrisciaAla(a.Sezione, c);
    const double As = a.AreaFerri();
    v.AreaFerriAla = As;
    if (in.MetodoCalcolo == 1) {
        // Bending: the legs at the bottom in tension, those at the top in the compressed zone.
        const UltimoRov u = UltimoSezioneRov(s, m, c, a.M, As, As);
        v.MuAla = u.Mu, v.AsseNeutroAla = u.AsseNeutro;
        annota(v, u.Valido, "footing flange", "ultimate bending");
        // Shear: a slab without shear reinforcement, its own bars in the longitudinal ratio.
        v.AreaLongAla = As;
        TaglioRov t;
        t.Sezione = s, t.V = a.V, t.M = a.M, t.AsInf = As, t.AsSup = As, t.Fi = a.FiStaffe;
        t.FiStaffe = 0, t.Passo = 0;
        const ResistenzeTaglioRov r = TaglioTraveRov(t, m, c);
        v.VRdAla = r.VRd, v.VRsdAla = r.VRsd, v.VRcdAla = r.VRcd;
        annota(v, r.Valido, "footing flange", "ultimate shear");
        // Service: the legs across the flange are the tensioned bars and set the crack spacing.
        const EsercizioRov e = EsercizioSezioneRov(s, m, c, a.M, a.FiStaffe, As, 0, a.Rapporti);
        v.SigCRaraAla = e.SigCRara, v.SigSRaraAla = e.SigSRara, v.SigCQPAla = e.SigCQP, v.SigSQPAla = e.SigSQP;
        v.MomFessAla = e.MomFess, v.ApertQPAla = e.ApertQP, v.MomFessAla2 = e.MomFess2, v.ApertFreqAla = e.ApertFreq;
        annota(v, e.Valido, "footing flange", "service stresses");
    } else {
        const TensioniRov t = TensioniSezioneRov(s, m, a.M, 0, As, As);
        v.AsseNeutroAla = t.AsseNeutro, v.SigmaCAla = t.SigmaC, v.SigmaFAla = t.SigmaF;
        annota(v, t.Valido, "footing flange", "working stresses");
        senza_ferri(v, t, "Ala senza staffe che la attraversino: verifica dell'ala non eseguibile.");
        const TensioniRov ta = TensioniSezioneRov(s, m, a.M, std::fabs(a.V), As, 0);
        v.TauAla = ta.Tau;
        annota(v, ta.Valido, "footing flange", "shear stress");
        senza_ferri(v, ta, "Ala senza staffe che la attraversino: verifica dell'ala non eseguibile.");
    }
}

VerificheTraveRov EseguiVerificheRov(const IngressoVerificheRov& in, const MaterialiCalcolo& m) {
    VerificheTraveRov v;
    v.Eseguite = true;
    v.MetodoCalcolo = in.MetodoCalcolo == 1 ? 1 : 0;
    VerificaSezioniRov(in, m, v);
    VerificaTaglioRov(in, m, v);
    VerificaAlaRov(in, m, v);
    return v;
}

VerificaAlaFallita VerificaAlaNonSoddisfatta(const AlaRov& a, const MaterialiCalcolo& m, double c) {
    IngressoVerificheRov in;
    in.MetodoCalcolo = 1;
    in.Copriferro = c;
    in.Ala = a;
    VerificheTraveRov v;
    v.MetodoCalcolo = 1;
    VerificaAlaRov(in, m, v);
    // The report's comparisons, a value that is not a number failing as it prints "n.d." in red.
    const auto supera = [](double x, double limite) { return !(x <= limite); };
    const double M = std::fabs(a.M), V = std::fabs(a.V);
    const double d = StrisciaAla(a.Sezione, c).d;
    if (supera(v.AsseNeutroAla / d, m.RapportoAsseNeutroLim)) return {"Asse neutro (x/d)", true};
    if (supera(M, std::fabs(v.MuAla))) return {"Momento resistente ultimo (MRd)"};
    if (supera(V, std::fabs(v.VRdAla))) return {"Resistenza a taglio del cls non armato (VRd)"};
    if (supera(V, v.VRcdAla)) return {"Resistenza a taglio bielle di cls compresse (VRcd)", true};
    if (supera(v.SigCRaraAla, m.SigCLimRara)) return {"Tensione nel cls (comb. rara)"};
    if (supera(v.SigSRaraAla, m.SigSLim2)) return {"Tensione nel ferro (comb. rara)"};
    if (supera(v.SigCQPAla, m.SigCLimQP)) return {"Tensione nel cls (comb. quasi perm.)"};
    if (supera(v.SigSQPAla, m.SigSLim)) return {"Tensione nel ferro (comb. quasi perm.)"};
    // A crack width counts only where the service moment passes the cracking moment.
    const auto fessure = [&](double Mf, double rapporto, double w, double limite) {
        return !(Mf > M * rapporto) && w > 0 && supera(w, limite);
    };
    if (fessure(v.MomFessAla, a.Rapporti.QuasiPermanente, v.ApertQPAla, m.WLim2))
        return {"Ampiezza delle fessure (comb. q.perm.)"};
    if (fessure(v.MomFessAla2, a.Rapporti.Frequente, v.ApertFreqAla, m.WLim1))
        return {"Ampiezza delle fessure (comb. freq.)"};
    return {};
}

}  // namespace dunor

namespace dunor {

IngressoVerificheRov IngressoVerificheDaRisultati(const RisultatiTraveRov& r) {
    IngressoVerificheRov in;
    const int n = r.n;
    in.MetodoCalcolo = r.Parametri.MetodoCalcolo == 1 ? 1 : 0;
    in.Copriferro = r.Parametri.Copriferro;

    const int jP = r.AppoggioMomentoMax, sP = r.CampataMomentoPositivo;
    FlessioneRov& p = in.Positiva;
    p.Sezione = SezioneCampataRov(r, sP);
    p.M = 1000 * m40(r.Momenti, jP, 0);
    p.MServizio = r.MomentoMaxAppoggi;
    p.AsInf = a(r.AreaInfAppoggio, jP), p.AsSup = a(r.AreaSupAppoggio, jP);
    p.Fi = static_cast<int>(a(r.FiMaxCampata, sP));
    p.Rapporti = RapportiCaricoCampataRov(r, sP);

    // A cantilever has no span bars of its own: those of the span it continues.
    const int sN = r.CampataMomentoNegativo;
    const int bN = sN < 1 ? 1 : (sN > n ? n : sN);
    FlessioneRov& g = in.Negativa;
    g.Sezione = SezioneCampataRov(r, sN);
    g.M = g.MServizio = 1000 * r.MomentoMaxNegativo;
    g.AsInf = a(r.AreaInfCampata, bN), g.AsSup = a(r.AreaSupCampata, bN);
    g.Fi = static_cast<int>(a(r.FiMaxCampata, sN));
    g.Rapporti = RapportiCaricoCampataRov(r, sN);
    in.SenzaMomentoNegativo = a(r.MomentoMinCampata, sN) >= 0;
    in.MomentoMaxPositivo = 1000 * r.MomentoMaxPositivo;
    in.SezionePositivaCampata = SezioneCampataRov(r, sP);

    const int fiStaffe = DiametroTesto(r.TestoFiStaffe);
    const int sT = CampataPosizione(r.PosizioneTaglioMax), aT = r.AppoggioTaglioMax;
    TaglioRov& t = in.Taglio;
    t.Sezione = SezioneCampataRov(r, sT);
    t.V = 1000 * std::fabs(r.TaglioMaxAppoggi);
    t.M = 1000 * m40(r.Momenti, sT, 40);
    t.AsInf = a(r.AreaInfAppoggio, aT), t.AsSup = a(r.AreaSupAppoggio, aT);
    t.Fi = static_cast<int>(r.FiAderenza);
    t.FiStaffe = fiStaffe;
    t.Bracci = static_cast<int>(a(r.NumBracciStaffe, sT));
    t.Passo = r.PassoStaffe;
    in.TaglioMaxTA = 1000 * std::fabs(r.TaglioMax);

    const int sC = CampataPosizione(r.PosizioneCedimentoMax);
    AlaRov& f = in.Ala;
    f.Sezione = SezioneCampataRov(r, sC);
    f.M = r.MomentoAla;
    f.V = r.TaglioAla;
    f.FiStaffe = fiStaffe;
    if (sC == 0 || sC == n + 1) {
        f.Passo = a(r.PassoStaffeMax, sC);
    } else {
        const double ps = a(r.PassoStaffeSin, sC), pd = a(r.PassoStaffeDes, sC);
        f.Passo = pd < ps ? pd : ps;
    }
    f.Rapporti = RapportiCaricoCampataRov(r, sC);
    return in;
}

VerificheTraveRov VerificheDaRisultati(const RisultatiTraveRov& r) {
    return EseguiVerificheRov(IngressoVerificheDaRisultati(r), r.MaterialiProgetto);
}

}  // namespace dunor
