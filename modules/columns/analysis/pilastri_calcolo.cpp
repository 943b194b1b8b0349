#include "modules/columns/analysis/pilastri_calcolo.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "runtime/text.h"
#include "modules/columns/analysis/pilastri_sezione.h"
#include "modules/columns/analysis/pilastri_validazione.h"

namespace dunor {

double FattoreVariabile(int regola, int i, int t) {
    switch (regola) {
        case kCarichiVar90: return 0.9;
        case kCarichiVar10:
            if (i >= t - 1) return 1;
            if (i >= t - 5) return 1 - 0.1 * (t - 1 - i);
            return 0.5;
        case kCarichiVarAlfan: {
            const int n = t - i + 1;
            return n <= 2 ? 1 : (2 + 0.7 * (n - 2)) / n;
        }
        default: return 1;
    }
}

FattoriParziali FattoriParzialiPilastri(const DatiPilastri& d) {
    if (d.MetodoCalcolo != 1) return {};
    const bool g = d.FavorevoleG1 != 0;
    return {g ? 1.0 : 1.3, g ? 0.8 : 1.5, d.FavorevoleQ != 0 ? 0.0 : 1.5};
}

StaffePiano StaffePilastro(double diametro_ferri, const OpzioniProgettoPilastri& o) {
    StaffePiano s;
    const double minimo = std::max({diametro_ferri / 4, 6.0, o.FiMinStaf});
    s.Diametro = 2 * std::ceil(minimo / 2 - 1e-9);
    s.Passo = std::min(std::floor(12 * diametro_ferri / 10 + 1e-9), 25.0);
    s.Passo = std::max(s.Passo, o.PassoMinStaf);
    return s;
}

namespace {

// The most bars a section whose larger side is s may take (none past 80 cm).
int MassimoFerri(double s) {
    if (s <= 30) return 4;
    if (s <= 40) return 6;
    if (s <= 50) return 8;
    if (s <= 60) return 10;
    if (s <= 80) return 12;
    return 1 << 30;
}

}  // namespace

bool DimensionaPilastro(const DatiDimensionamento& d, double& A, double& B, EsitoDimensionamento& e) {
    for (;;) {
        if (A > kLatoMassimoPilastri || B > kLatoMassimoPilastri) return false;
        const double A0 = A, B0 = B;
        e.Peso = std::floor(d.PesoSpecCls * d.Altezza * A * B / 1000000);
        e.N = d.SforzoSopra + d.CaricoPiano + d.FattorePeso * e.Peso;
        e.AreaNecessaria = e.N / d.FattoreArea;
        const double richiesta = std::nearbyint(e.AreaNecessaria / A);
        if (B < richiesta) B = richiesta;
        if (std::fmod(B, 5) != 0) B = 5 * std::ceil(B / 5);
        for (int volta = 0; volta < 2; ++volta)
            if (B > A / 0.3) A += 10;
        if (A == A0 && B == B0) return true;
    }
}

void SforziPianoPilastri(StatoPilastrata& s, int i, double peso, double gamma_g1) {
    const auto k = static_cast<std::size_t>(i);
    const double q = s.CaricoPiano[k];
    s.PesoPilastro[k] = peso;
    s.SforzoNormale[k] = s.SforzoNormale[k + 1] + q + gamma_g1 * peso;
    s.SforzoRara[k] = s.SforzoRara[k + 1] + s.CoeffRara * q + peso;
    s.SforzoQP[k] = s.SforzoQP[k + 1] + s.CoeffQP * q + peso;
}

ArmaturaMinimaPiano ArmaturaMinimaPilastri(bool stati_limite, double N, double fyd, double area_necessaria,
                                           double Ac) {
    ArmaturaMinimaPiano a;
    a.Forza = stati_limite ? (fyd > 0 ? 0.15 * N / fyd : 0) : 0.008 * area_necessaria;
    a.Sezione = 0.003 * Ac;
    a.DallaForza = a.Forza >= a.Sezione;
    a.Minima = std::max(a.Forza, a.Sezione);
    return a;
}

FerriPiano FerriPilastro(double as_min, double s, double FiMinPrinc) {
    FerriPiano f;
    f.Diametro = std::max(FiMinPrinc, 12.0);
    const int limite = MassimoFerri(s);
    const auto conta = [&] { return 1 + static_cast<int>(std::floor(as_min / AreaFerro(f.Diametro))); };
    f.Numero = conta();
    while (f.Numero > limite) {
        f.Diametro += 2;
        f.Numero = conta();
    }
    f.Numero = std::max(f.Numero, 4);
    if (f.Numero % 2 != 0) ++f.Numero;
    return f;
}

namespace {

std::string numero(double v) {
    std::string t = std::to_string(std::lround(v));
    return t;
}

// What the storey loop carries from one storey to the one below it.
struct Contesto {
    const DatiPilastri& d;
    const MaterialiCalcolo& m;
    const OpzioniProgettoPilastri& o;
    bool sl = false;
    double gamma_g1 = 1;  // the self weight's factor
    double tensione = 0;  // the design stress the sections are sized for
    bool filo_laterale = false;
};

// Steps 4 and 5: the bars of storey i for the section A × B.
void Ferri(const Contesto& c, StatoPilastrata& s, int i, double A, double B, double& diametro) {
    const double as_min = ArmaturaMinimaPilastri(c.sl, s.SforzoNormale[i], c.m.Fyd, s.AreaNecessaria[i], A * B).Minima;
    const FerriPiano f = FerriPilastro(as_min, std::max(A, B), c.o.FiMinPrinc);
    diametro = f.Diametro;
    s.NumFerriLiv[i] = f.Numero;
    s.AreaArmatura[i] = f.Numero * AreaFerro(diametro);
    s.StringaFerri[i] = std::to_string(f.Numero) + std::string(rt::kDiameterSign) + numero(diametro);
}

// Step 2 for storey i; false past the largest side.
bool Dimensiona(const Contesto& c, StatoPilastrata& s, int i, double& A, double& B) {
    DatiDimensionamento dd;
    dd.SforzoSopra = s.SforzoNormale[i + 1];
    dd.CaricoPiano = s.CaricoPiano[i];
    dd.Altezza = AltezzaPiano(c.d, i);
    dd.PesoSpecCls = c.m.PesoSpecCls;
    dd.FattoreArea = (1 + 0.008 * c.d.CoeffOmog) * c.tensione;
    dd.FattorePeso = c.gamma_g1;
    EsitoDimensionamento e;
    const bool ok = DimensionaPilastro(dd, A, B, e);
    SforziPianoPilastri(s, i, e.Peso, c.gamma_g1);
    s.AreaNecessaria[i] = e.AreaNecessaria;
    return ok;
}

}  // namespace

void MomentiPianoPilastri(StatoPilastrata& s, int i, double A, double B, bool filo_laterale) {
    const double N = s.SforzoNormale[i];
    const bool base = B > A;
    const double h = base ? B : A, b = base ? A : B;
    const double h_sopra = base ? s.BaseSez[i + 1] : s.AltezzaSez[i + 1];
    s.EccMinima[i] = std::max(0.05 * h, 2.0);
    s.EccMinimaDebole[i] = std::max(0.05 * b, 2.0);
    // The axes of two storeys aligned on a side line lie half the difference of their sides apart:
    // the force from above acts off the axis of the storey below.
    s.MomentoScostamento[i] =
        filo_laterale ? s.MomentoScostamento[i + 1] + s.SforzoNormale[i + 1] * (h - h_sopra) / 2 / 100 : 0;
    s.Momento[i] = s.MomentoPrimoH[i] = std::max(s.MomentoScostamento[i], N * s.EccMinima[i] / 100);
    s.Eccentricita[i] = 100 * s.Momento[i] / N;
    s.MomentoDebole[i] = s.MomentoPrimoB[i] = N * s.EccMinimaDebole[i] / 100;
}

void RegistraVerificaPianoPilastri(StatoPilastrata& s, int i, const EsitoVerificaPiano& v) {
    s.SnellezzaH[i] = v.H.Snellezza, s.SnellezzaB[i] = v.B.Snellezza;
    s.SnellezzaLimH[i] = v.H.SnellezzaLim, s.SnellezzaLimB[i] = v.B.SnellezzaLim;
    s.EccSecondoH[i] = v.H.EccSecondo, s.EccSecondoB[i] = v.B.EccSecondo;
    s.Momento[i] = v.H.Momento;
    s.MomentoDebole[i] = v.B.Momento;
    s.GradoSicurezzaH[i] = v.H.GradoSicurezza, s.GradoSicurezzaB[i] = v.B.GradoSicurezza;
    s.MomentoUltimoH[i] = v.H.MomentoUltimo, s.MomentoUltimoB[i] = v.B.MomentoUltimo;
    s.SforzoUltimoH[i] = v.H.SforzoUltimo, s.SforzoUltimoB[i] = v.B.SforzoUltimo;
    const bool debole = v.B.GradoSicurezza < v.H.GradoSicurezza;
    const AssePiano& g = debole ? v.B : v.H;
    s.GradoSicurezzaLiv[i] = g.GradoSicurezza;
    s.MomentoUltimoLiv[i] = g.MomentoUltimo;
    s.SforzoUltimoLiv[i] = g.SforzoUltimo;
    s.SigmaCRara[i] = v.SigmaCRara;
    s.SigmaCQP[i] = v.SigmaCQP;
    s.InerziaIdeale[i] = v.H.Inerzia;
    s.SigmaC[i] = v.H.SigmaC;
    s.SigmaCDebole[i] = v.B.SigmaC;
}

namespace {

// The design of storey i (steps 1 … 12); false with the message when the section passes the
// largest side.
bool ProgettaPiano(const Contesto& c, StatoPilastrata& s, int i) {
    double A = 30, B = 30;
    for (;;) {
        if (!Dimensiona(c, s, i, A, B)) return false;
        double diametro = 0;
        Ferri(c, s, i, A, B, diametro);
        // Too much steel for the concrete: a larger section, designed afresh.
        if (s.AreaArmatura[i] > 0.06 * A * B) {
            B += 10;
            continue;
        }
        s.AltezzaSez[i] = A;
        s.BaseSez[i] = B;
        s.AreaCls[i] = A * B;
        const StaffePiano st = StaffePilastro(diametro, c.o);
        s.FiStaffe[i] = st.Diametro;
        s.PassoStaffe[i] = st.Passo;
        s.StringaStaffe[i] = std::string(rt::kDiameterSign) + numero(st.Diametro) + "/" + numero(st.Passo);
        if (i == c.d.NumPiani) s.AltezzaSez[i + 1] = A, s.BaseSez[i + 1] = B;
        MomentiPianoPilastri(s, i, A, B, c.filo_laterale);
        DatiVerificaPiano dv;
        dv.StatiLimite = c.sl;
        dv.A = A, dv.B = B;
        dv.NumFerri = s.NumFerriLiv[i];
        dv.Diametro = diametro;
        dv.Copriferro = c.d.Copriferro;
        dv.Scostamento = s.ScostamentoFerri;
        dv.Altezza = AltezzaPiano(c.d, i);
        dv.N = s.SforzoNormale[i];
        dv.MomentoPrimoH = s.Momento[i];
        dv.MomentoPrimoB = s.MomentoDebole[i];
        dv.CoeffOmog = c.d.CoeffOmog;
        dv.NRara = s.SforzoRara[i], dv.NQP = s.SforzoQP[i];
        dv.RiduzioneTensione = c.d.RiduzioneTensione;
        dv.SigmaCAmm = c.sl ? c.m.Fcd : c.d.SigmaCAmm;
        dv.FermaAlPrimoRifiuto = true;
        const EsitoVerificaPiano v = VerificaPiano(dv, c.m);
        RegistraVerificaPianoPilastri(s, i, v);
        if (c.sl) s.SigmaC[i] = s.SigmaCDebole[i] = s.InerziaIdeale[i] = 0;
        if (v.Verificato) return true;
        B += 10;
    }
}

// The refusal of a value the run cannot divide by, else empty.
std::string NonAmmesso(const DatiPilastri& d, const MaterialiCalcolo& m, double tensione) {
    if (!(d.NumPiani >= 1 && d.NumPiani <= kMaxPianiPilastri)) return kMessaggioNumPianiPilastri;
    if (!m.Valido) return m.Errore.empty() ? "Materiali non validi." : m.Errore;
    if (!(tensione > 0) || !std::isfinite(tensione))
        return "Tensione di calcolo del calcestruzzo nulla: valore non ammesso.";
    if (d.MetodoCalcolo == 1 && !(m.Fyd > 0 && m.Fcd > 0 && m.EpsYd > 0))
        return "Resistenze di calcolo dei materiali nulle: valore non ammesso.";
    if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo); !e.empty()) return e;
    if (!(m.PesoSpecCls >= 0)) return "Peso specifico del calcestruzzo non valido.";
    return {};
}

}  // namespace

StatoPilastrata ProgettoPilastrata(const DatiPilastri& dati, const MaterialiCalcolo& m,
                                   const OpzioniProgettoPilastri& o) {
    const DatiPilastri d = dati;
    const bool sl = d.MetodoCalcolo == 1;
    const double tensione = (sl ? d.Fcd : d.SigmaCAmm) * (1 - d.RiduzioneTensione / 100);
    if (std::string no = NonAmmesso(d, m, tensione); !no.empty()) {
        StatoPilastrata s;
        s.Messaggio = std::move(no);
        return s;
    }
    StatoPilastrata s = PilastrataVuota(d);
    const int t = s.NumPiani;
    const FattoriParziali f = FattoriParzialiPilastri(d);
    s.G1k = d.CaricoStrutturale, s.G2k = d.CaricoNonStrutturale, s.Qk = d.CaricoVariabile;
    s.G1d = s.G1k * f.G1, s.G2d = s.G2k * f.G2, s.Qd = s.Qk * f.Q;
    const double S = s.G1d + s.G2d + s.Qd;
    if (S == 0) {
        s.NessunCarico = true;
        s.Messaggio = kMessaggioNessunCaricoPilastri;
        return s;
    }
    s.CoeffRara = (s.G1k + s.G2k + s.Qk) / S;
    s.CoeffFrequente = (s.G1k + s.G2k + o.Psi1 * s.Qk) / S;
    s.CoeffQP = (s.G1k + s.G2k + o.Psi2 * s.Qk) / S;
    for (int i = 1; i <= t; ++i) {
        s.CaricoPiano[i] = s.G1d + s.G2d + FattoreVariabile(d.MetodoCarichiVar, i, t) * s.Qd;
        // The stack is sized for compression: a floor that lifts the column is not a load it takes.
        if (!(s.CaricoPiano[i] >= 0) || !std::isfinite(s.CaricoPiano[i])) {
            s.Messaggio = kMessaggioCaricoNegativoPilastri;
            return s;
        }
    }
    s.ScostamentoFerri = 1, s.FiMax = 30, s.BracciStaffe = 2, s.SigmaCMaxTA = 0;
    s.RaggioPiegaStaffe = o.FiMinStaf * 5 / 10 / 2;
    s.QuotaPiano[1] = 0;
    for (int i = 2; i <= t + 1; ++i) s.QuotaPiano[i] = s.QuotaPiano[i - 1] + AltezzaPiano(d, i - 1);
    const Contesto c{d, m, o, sl, f.G1, tensione, d.FiloFisso == kFiloSinistra || d.FiloFisso == kFiloDestra};
    for (int i = t; i >= 1; --i) {
        if (!ProgettaPiano(c, s, i)) {
            s.Messaggio = "Sezione del pilastro al livello " + std::to_string(i) + " insufficiente: superati " +
                          numero(kLatoMassimoPilastri) + " cm.";
            return s;
        }
        if (!sl) s.SigmaCMaxTA = std::max(s.SigmaCMaxTA, std::max(s.SigmaC[i], s.SigmaCDebole[i]));
    }
    s.Riuscito = true;
    return s;
}

}  // namespace dunor
