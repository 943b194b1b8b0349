// The design of the stair's strip, as named stages: the knees, the diameters, the bottom, shaped
// and top bars of the flight, the distribution bars, the deflections, the supports and the
// cantilevers, the bar ends, then the checks.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/stairs/carichi_scala.h"
#include "common/util/limiti_opzioni.h"
#include "common/util/vettori.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kPassoMassimoRipartizione = 30;  // cm

int Da(double x) { return static_cast<int>(std::ceil(x - 1e-9)); }
int A(double x) { return static_cast<int>(std::floor(x + 1e-9)); }

double Area(const std::string& s) { return s.empty() ? 0 : AreaFerri(s); }

std::string Gruppo(int n, int diametro) {
    return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(diametro);
}

}  // namespace

// A least diameter between two of the table's is the next one up (9 mm: 10 mm).
int IndiceDiametroMinimo(const ProgettoScala& p, double diametro) {
    int k = static_cast<int>(std::ceil((diametro - 6) / 2 - 1e-9)) + 1;
    return k < 1 ? 1 : k > p.NumDiametri ? p.NumDiametri : k;
}

namespace {

// Raises error 6 for a count beyond any slab (ProgettaArmature turns it into the run's message).
int NumeroBarre(double area, double una) {
    return static_cast<int>(rt::count_or_raise(area / una, rt::CountRounding::Up));
}

// The cheaper of the counts of J and K that cover the area.
std::string PiuEconomico(const ProgettoScala& p, double area) {
    const int J = p.IndiceFiPrinc, K = p.IndiceFiSec;
    const int nJ = NumeroBarre(area, p.AreeDiametri[J]), nK = NumeroBarre(area, p.AreeDiametri[K]);
    return nJ * p.AreeDiametri[J] < nK * p.AreeDiametri[K] ? Gruppo(nJ, p.Diametri[J]) : Gruppo(nK, p.Diametri[K]);
}

// The count of a single-group string ("3ø12" → 3) and the string with another count.
int Conteggio(const std::string& s) { return s.empty() ? 0 : NumeroFerri(s); }
std::string ConNumero(const std::string& s, int n) {
    const std::size_t k = s.find(rt::kDiameterSign);
    return k == std::string::npos ? s : std::to_string(n) + s.substr(k);
}

// The top bars over a support for the requirement R left by the bars that already reach it.
std::string BarreAppoggio(const ProgettoScala& p, double R) {
    const int J = p.IndiceFiPrinc;
    if (R < 0) return "";
    if (R <= p.AreeDiametri[J]) return p.TestiCoppieFerri[J];
    return PiuEconomico(p, R);
}

}  // namespace

// The diameters of the main bars: the solid slab takes the smallest; the lightened slab's joist
// holds a pair of J and a pair of K, so three bars of a diameter must cover the requirement, and
// two of the largest at the table's end. False when none can.
bool DiametriPrincipali(const DatiScala& d, int k0, ProgettoScala& p) {
    if (d.SolaioAlleggerito != 1) {
        p.IndiceFiPrinc = p.IndiceFiSec = k0;
        return true;
    }
    const int n = p.NumDiametri;
    for (int k = k0; k < n; ++k)
        if (3 * p.AreeDiametri[k] >= p.AreaRichiesta) {
            p.IndiceFiPrinc = p.IndiceFiSec = k;
            return true;
        }
    if (2 * p.AreeDiametri[n] >= p.AreaRichiesta) {
        p.IndiceFiPrinc = p.IndiceFiSec = n;
        return true;
    }
    return false;
}

// A fifth of the main area across the strip. A slab without shear reinforcement: the bars lie
// across the flight and cross no shear crack, so the shear does not size them.
bool BarreRipartizione(const DatiScala& d, double fi_min, ProgettoScala& p) {
    int k = IndiceDiametroMinimo(p, fi_min);
    double s = 0;
    for (;; ++k) {
        if (k > p.NumDiametri) return false;
        if (p.AreaRichiesta <= 0) {
            s = kPassoMassimoRipartizione;
            break;
        }
        // A tiny requirement gives a spacing far past the rule's largest: cut to it before the
        // whole-cm conversion (halves to even), which would otherwise overflow.
        const double grezzo = p.AreeDiametri[k] * 100 * d.LarghezzaStriscia / (0.2 * p.AreaRichiesta);
        s = static_cast<double>(rt::count_or_raise(std::nearbyint(std::min(grezzo, kPassoMassimoRipartizione))));
        s -= std::fmod(s, 5.0);
        if (s >= 15) break;
    }
    if (s > kPassoMassimoRipartizione) s = kPassoMassimoRipartizione;
    if (s > d.AltezzaSolaio) s = d.AltezzaSolaio;
    p.PassoRipartizione = s;
    p.AreaRipartizione = p.AreeDiametri[k];
    p.DiametroRipartizione = p.Diametri[k];
    p.ArmRipartizione = std::string(rt::kDiameterSign) + std::to_string(p.Diametri[k]) + "/" + rt::number_text(s) + " cm";
    return true;
}

void BarreInferioriScala(const DatiScala& d, ProgettoScala& p) {
    const int J = p.IndiceFiPrinc, K = p.IndiceFiSec;
    if (d.SolaioAlleggerito == 1) {
        p.ArmFerInf = p.TestiCoppieFerri[J];
        p.ArmFerSag = p.TestiCoppieFerri[K];
    } else if (p.AreaRichiesta <= 2 * p.AreeDiametri[J]) {
        p.ArmFerInf = p.ArmFerSag = p.TestiCoppieFerri[J];
    } else {
        int n = NumeroBarre(p.AreaRichiesta, p.AreeDiametri[J]);
        if (n % 2 != 0) ++n;
        p.ArmFerInf = p.ArmFerSag = Gruppo(n / 2, p.Diametri[J]);
    }
}

void BarreSuperioriScala(const DatiScala& d, double Asup, ProgettoScala& p) {
    const int J = p.IndiceFiPrinc;
    p.ArmFerSup.clear();
    if (Asup > 0) p.ArmFerSup = Asup <= p.AreeDiametri[J] ? p.TestiCoppieFerri[J] : PiuEconomico(p, Asup);
    if (p.ArmFerSup.empty()) p.ArmFerSup = p.TestiCoppieFerri[J];
    if (d.SolaioAlleggerito != 1) {
        const double terzo = (Conteggio(p.ArmFerInf) + Conteggio(p.ArmFerSag)) / 3.0;
        if (terzo > Conteggio(p.ArmFerSup)) p.ArmFerSup = ConNumero(p.ArmFerSup, static_cast<int>(rt::count_or_raise(terzo)));
    }
}

void GeometriaArmature(const DatiScala& d, ProgettoScala& p) {
    const double c = d.Copriferro, H = d.AltezzaSolaio, D = d.DislivelloPianerottoli;
    p.AltezzaUtile = H - c;
    p.DistanzaArmature = H - 2 * c;
    p.AltezzaSolaioM = H / 100;
    p.AngoloRampa = AngoloRampa(D, d.LuceRampa);
    p.AngoloBisettrice = (std::numbers::pi - p.AngoloRampa) / 2;
    const double t = std::tan(p.AngoloRampa / 2);
    const double a = d.LucePianerottoloSx, b = d.LuceComplessiva - d.LucePianerottoloDx;
    p.AscissaGinocchioSx1 = a + t * c;
    p.AscissaGinocchioSx2 = a + t * (H - c);
    p.AscissaGinocchioDx1 = b + t * c;
    p.AscissaGinocchioDx2 = b + t * (H - c);
    // Without a height difference no bar crosses at a knee: the crossings are the knees.
    if (D != 0) {
        p.AscissaIncrocioSx = p.AscissaGinocchioSx1 + p.DistanzaArmature / std::sin(p.AngoloRampa);
        p.AscissaIncrocioDx = p.AscissaGinocchioDx2 + p.DistanzaArmature / std::tan(p.AngoloRampa);
    } else {
        p.AscissaIncrocioSx = p.AscissaGinocchioSx1;
        p.AscissaIncrocioDx = p.AscissaGinocchioDx2;
    }
}

void TabellaDiametri(int n, ProgettoScala& p) {
    p.NumDiametri = n;
    p.Diametri.assign(n + 1, 0);
    p.AreeDiametri.assign(n + 1, 0.0);
    p.TestiCoppieFerri.assign(n + 1, "");
    for (int k = 1; k <= n; ++k) {
        p.Diametri[k] = 6 + 2 * (k - 1);
        p.AreeDiametri[k] = std::numbers::pi * (p.Diametri[k] / 10.0) * (p.Diametri[k] / 10.0) / 4;
        p.TestiCoppieFerri[k] = Gruppo(2, p.Diametri[k]);
    }
}

void FrecceScala(const RisultatiScala& r, const MaterialiCalcolo& m, ProgettoScala& p) {
    const DatiScala& d = r.Calcolo.dati;
    const double L = d.LuceComplessiva, Lm = L / 100, B = d.LarghezzaStriscia;
    // The strip's stiffness: one joist, or a metre of solid slab times the flight's width.
    const double I = d.SolaioAlleggerito == 1 ? d.MomentoInerzia : d.MomentoInerzia * d.LarghezzaRampa / 100;
    const double EI = m.Ecm * 10000 * I;
    if (!(EI > 0) || !(L > 0)) {
        p.FrecciaProgetto = p.FrecciaRara = p.FrecciaQP = 0;
        return;
    }
    // The end moments of the cantilevers under a unit load, sagging positive.
    const double Mestremi = r.Schemi.M0[kSchemaA] - r.Schemi.Md[kSchemaA];
    const double dq = 5 * Lm * Lm * Lm * Lm / (384 * EI) + Mestremi * Lm * Lm / (16 * EI);
    auto dF = [&](double u) {
        if (!(u > 0 && u < L)) return 0.0;
        const double v = u <= L / 2 ? u : L - u;
        return (0.75 * L * L - v * v) * v / 1e6 / (12 * EI);
    };
    auto dM = [&](double u) {
        if (!(u > 0 && u < L)) return 0.0;
        const double b = u <= L / 2 ? (3 * u * u - 0.75 * L * L) / 1e4 : (0.75 * L * L - 3 * (L - u) * (L - u)) / 1e4;
        return -b / (12 * EI);
    };
    auto freccia = [&](const CombinazioneScala& c) {
        const double q = ((L - d.LuceRampa) * B * c.Pianerottolo + d.LuceRampa * B * c.Rampa) / L;
        return 1000 * (q * dq + c.F[0] * dF(d.AscissaF1) + c.F[1] * dF(d.AscissaF2) + c.M[0] * dM(d.AscissaM1) +
                       c.M[1] * dM(d.AscissaM2));
    };
    p.FrecciaProgetto = freccia(r.SLU);
    p.FrecciaRara = freccia(r.Rara);
    p.FrecciaQP = freccia(r.QuasiPermanente);
}

namespace {

// The design from the main diameter index k0 up (0: from the least diameter of the options):
// the strings by the lever arm 0.9·d, their ends and the bars at the supports, not yet checked.
bool ProgettoBase(const RisultatiScala& r, const MaterialiCalcolo& m, int k0, ProgettoScala& p, std::string& messaggio) {
    const DatiScala& d = r.Calcolo.dati;
    GeometriaArmature(d, p);
    TabellaDiametri(r.Opzioni.NumDiametri, p);
    const double sigma = d.MetodoCalcolo == 1 ? m.Fyd : m.SigmaFeAmm;
    const double leva = sigma * 0.9 * p.AltezzaUtile;
    auto richiesta = [&](double M) { return leva > 0 ? 100 * std::abs(M) / leva : 0; };
    const double L = d.LuceComplessiva;
    const bool alleggerito = d.SolaioAlleggerito == 1;
    const std::string insufficienti = std::string(kDiametriInsufficientiScala) + "\r\nIncrementare l'altezza del solaio.";

    // The bottom requirement: the largest positive moment between the knees, else the hogging one.
    int x = 0;
    const double Mpos = EstremoTratto(r, 'C', Da(p.AscissaGinocchioSx2), A(p.AscissaGinocchioDx2), '+', x);
    const double Mneg = EstremoTratto(r, 'C', Da(p.AscissaGinocchioSx1), A(p.AscissaGinocchioDx1), '-', x);
    p.AreaRichiesta = richiesta(Mpos);
    if (p.AreaRichiesta == 0) p.AreaRichiesta = richiesta(Mneg);

    if (k0 <= 0) k0 = IndiceDiametroMinimo(p, r.Opzioni.FiMinPrinc);
    if (!DiametriPrincipali(d, k0, p) || !BarreRipartizione(d, r.Opzioni.FiMinRipart, p)) {
        messaggio = insufficienti;
        return false;
    }
    const int J = p.IndiceFiPrinc;

    BarreInferioriScala(d, p);
    BarreSuperioriScala(d, richiesta(EstremoTratto(r, 'C', Da(d.LucePianerottoloSx), A(L - d.LucePianerottoloDx), '-', x)), p);

    FrecceScala(r, m, p);
    p.MomentoMinVista = r.MomentoMinCampata;

    // The supports and the cantilevers.
    const double D = d.DislivelloPianerottoli;
    for (int lato = 0; lato < 2; ++lato) {
        const bool sin = lato == 0;
        const double sbalzo = sin ? d.LuceSbalzoSx : d.LuceSbalzoDx;
        const bool con_sbalzo = sbalzo > (sin ? d.BaseTraveAppoggioSx : d.BaseTraveAppoggioDx) / 2;
        double Mapp = sin ? EstremoTratto(r, 'C', 0, A(d.LucePianerottoloSx), '-', x)
                          : EstremoTratto(r, 'C', Da(L - d.LucePianerottoloDx), A(L), '-', x);
        if (con_sbalzo) {
            const double Ms = EstremoTratto(r, sin ? 'S' : 'D', 0, A(sbalzo), '-', x);
            if (Ms <= Mapp) Mapp = Ms;
        }
        double R = richiesta(Mapp) - Area(p.ArmFerSag);
        if (sin ? D < 0 : D > 0) R -= Area(p.ArmFerSup);
        std::string& mol = sin ? p.ArmFerMolS : p.ArmFerMolD;
        std::string& app = sin ? p.ArmFerAppS : p.ArmFerAppD;
        if (alleggerito && con_sbalzo) {
            mol = p.TestiCoppieFerri[J];
            if (R > p.AreeDiametri[J]) app = PiuEconomico(p, R - p.AreeDiametri[J]);
        } else {
            app = BarreAppoggio(p, R);
        }
    }

    CompletaArmature(r, sigma, p);
    return true;
}

// The diameter [mm] of a single-group string ("3ø12" → 12).
int DiametroStringa(const std::string& s) {
    const std::size_t k = s.find(rt::kDiameterSign);
    return k == std::string::npos ? 0 : std::atoi(s.c_str() + k + std::string(rt::kDiameterSign).size());
}

// The bars of a layer across the strip at a section: their axes within the cover of either side,
// a clear distance between two of at least their diameter and 2 cm.
bool BarreEntrano(const DatiScala& d, const ProgettoScala& p, double x, char strato) {
    int n = 0, fi = 0;
    for (StringaScala k : StringheSezione(p, d, x, strato)) {
        const std::string& s = StringaDi(p, k);
        if (s.empty()) continue;
        n += NumeroFerri(s);
        fi = std::max(fi, DiametroStringa(s));
    }
    if (n <= 1) return true;
    const double b = d.SolaioAlleggerito != 1 ? d.LarghezzaRampa
                     : strato == 'I'           ? d.LarghezzaTravetto
                                               : 100 * d.LarghezzaStriscia;
    return (b - 2 * d.Copriferro) / (n - 1) - fi / 10.0 >= std::max(fi / 10.0, 2.0);
}

// The tensioned or compressed bars of a section at most 4 % of its concrete (the strip's
// rectangle, or one joist's T), as the code bounds a member's bars outside their laps.
bool EntroAreaMassima(const DatiScala& d, const ProgettoScala& p, double x, char strato) {
    const double H = d.AltezzaSolaio;
    const double Ac = d.SolaioAlleggerito != 1 ? d.LarghezzaRampa * H
                                               : 100 * d.LarghezzaStriscia * d.SpessoreSoletta +
                                                     d.LarghezzaTravetto * (H - d.SpessoreSoletta);
    return AreaFe(p, d, x, strato) <= 0.04 * Ac;
}

enum class Adeguamento { Verificati, DiametroSuccessivo, Fermo };

// The checks on the designed bars and, where a section fails one, a bar more in each string that
// its tensioned layer holds there: the main strings of the flight for the bottom layer, the
// support's top bars for the top one (the solid slab's top bars kept at a third of the bottom
// ones). A joist keeps its two pairs, a string the bar table's count and the layer its clear
// distance: past them the next diameter; past 4 % of the concrete no bars are added at all. The
// design lays no compression bars, so a section whose neutral axis lies beyond its limit cannot
// be helped by more bars: where it fails another check too, or the added bars pushed it there,
// the design stops; a section whose other checks pass keeps its neutral-axis row as the bars of
// the lever arm gave it.
Adeguamento AdeguaFerri(const RisultatiScala& r, const MaterialiCalcolo& m, ProgettoScala& p, VerificaFerriScala& f) {
    const DatiScala& d = r.Calcolo.dati;
    const bool alleggerito = d.SolaioAlleggerito == 1;
    const double du = d.AltezzaSolaio - d.Copriferro;
    const auto asse_oltre = [&](bool pos) {
        const double x = pos ? p.Verifiche.XUltimoPos : p.Verifiche.XUltimoNeg;
        return d.MetodoCalcolo == 1 && !(x / du <= m.RapportoAsseNeutroLim);
    };
    const auto asse = [&](bool pos) {
        f = {true, pos, "Asse neutro (x/d)", true, false};
        return Adeguamento::Fermo;
    };
    bool asse_iniziale[2] = {false, false};
    for (bool prima = true;; prima = false) {
        p.Verifiche = VerificheSezioniScala(r, m, p);
        for (bool pos : {true, false}) {
            const bool oltre = asse_oltre(pos);
            if (prima) asse_iniziale[pos] = oltre;
            else if (oltre && !asse_iniziale[pos]) return asse(pos);
        }
        f = VerificaFerriNonSoddisfatta(r, m, p.Verifiche, false);
        if (!f.Fallita) return Adeguamento::Verificati;
        if (asse_oltre(f.Positiva)) return asse(f.Positiva);
        const double x = f.Positiva ? p.Verifiche.AscissaMomentoMaxPos : p.Verifiche.AscissaMomentoMaxNeg;
        const char strato = f.Positiva ? 'I' : 'S';
        const std::vector<StringaScala> attraversano = StringheSezione(p, d, x, strato);
        const auto attraversa = [&](StringaScala k) {
            return std::find(attraversano.begin(), attraversano.end(), k) != attraversano.end();
        };
        using enum StringaScala;
        std::vector<StringaScala> aumenta;
        if (strato == 'I') {
            for (StringaScala k : {Inf, Sag})
                if (attraversa(k)) aumenta.push_back(k);
            if (aumenta.empty())
                for (StringaScala k : {InfAppS, InfAppD, MolS, MolD})
                    if (attraversa(k) && aumenta.empty()) aumenta.push_back(k);
        } else {
            const bool sinistra = x < d.LuceComplessiva / 2;
            for (StringaScala k : {sinistra ? AppS : AppD, sinistra ? AppD : AppS, Sup, MolS, MolD, Sag})
                if (attraversa(k) && aumenta.empty()) aumenta.push_back(k);
        }
        if (aumenta.empty()) return Adeguamento::Fermo;
        // A joist's main bars and hairpins are pairs: only a larger diameter adds to them.
        for (StringaScala k : aumenta)
            if (alleggerito && (k == Inf || k == Sag || k == MolS || k == MolD)) return Adeguamento::DiametroSuccessivo;
        for (StringaScala k : aumenta) {
            std::string& s = StringaDi(p, k);
            // No string past the bar table's count of a group, unless the design's rule already
            // laid it past (a flight so wide that only the clear distance bounds it).
            const int n = s.empty() ? 2 : NumeroFerri(s) + 1;
            if (n == kMaxFerriGruppoScala + 1) return Adeguamento::DiametroSuccessivo;
            s = s.empty() ? p.TestiCoppieFerri[p.IndiceFiPrinc] : ConNumero(s, n);
        }
        if (!EntroAreaMassima(d, p, x, strato)) return Adeguamento::Fermo;
        if (!BarreEntrano(d, p, x, strato)) return Adeguamento::DiametroSuccessivo;
        if (!alleggerito) {
            const double terzo = (Conteggio(p.ArmFerInf) + Conteggio(p.ArmFerSag)) / 3.0;
            if (terzo > Conteggio(p.ArmFerSup))
                p.ArmFerSup = ConNumero(p.ArmFerSup, static_cast<int>(rt::count_or_raise(terzo)));
        }
    }
}

// Why no bars pass: the check, its section, and what the user may change.
std::string MessaggioVerifica(const VerificaFerriScala& f, const ProgettoScala& p, int fi_min) {
    const int x = f.Positiva ? p.Verifiche.AscissaMomentoMaxPos : p.Verifiche.AscissaMomentoMaxNeg;
    std::string s = "Verifica \"" + f.Nome + "\" non soddisfatta (momento massimo " +
                    (f.Positiva ? "positivo" : "negativo") + ", x=" + std::to_string(x) + ")";
    if (f.AsseNeutro)
        s += " con le armature che la sezione richiede.";
    else
        s += ": nessuna armatura fino a " + std::string(rt::kDiameterSign) +
             std::to_string(p.NumDiametri >= 1 ? p.Diametri[p.NumDiametri] : 0) +
             " che entri nella sezione la soddisfa.";
    s += "\r\nIncrementare l'altezza del solaio";
    // The concrete's own stress falls with a stronger concrete as well.
    if (f.Nome.find("nel cls") != std::string::npos) s += " o la classe del calcestruzzo";
    // The crack width grows with the bars' diameter: a smaller least diameter may pass.
    if (f.Fessure && p.NumDiametri >= 1 && fi_min > p.Diametri[1])
        s += " o ridurre \"" + NomeOpzione(9, OpzioneModulo::FiMinPrinc) + "\" (" + std::to_string(fi_min) +
             " mm) in \"Opzioni Scala Rampante\"";
    return s + ".";
}

bool Progetta(RisultatiScala& r, const MaterialiCalcolo& m, std::string& messaggio) {
    // Without a steel strength the design has no requirement to size, nor the checks a strength
    // to meet: its bars are the least ones, as the checks leave them.
    const bool senza_acciaio = !((r.Calcolo.dati.MetodoCalcolo == 1 ? m.Fyd : m.SigmaFeAmm) > 0);
    for (int k0 = 0;;) {
        ProgettoScala p;
        if (!ProgettoBase(r, m, k0, p, messaggio)) return false;
        if (senza_acciaio) {
            p.Verifiche = VerificheSezioniScala(r, m, p);
            r.Progetto = std::move(p);
            return true;
        }
        VerificaFerriScala f;
        const Adeguamento a = AdeguaFerri(r, m, p, f);
        if (a == Adeguamento::Verificati) {
            r.Progetto = std::move(p);
            return true;
        }
        if (a == Adeguamento::Fermo || p.IndiceFiPrinc >= p.NumDiametri) {
            messaggio = MessaggioVerifica(f, p, r.Opzioni.FiMinPrinc);
            return false;
        }
        k0 = p.IndiceFiPrinc + 1;
    }
}

}  // namespace

bool ProgettaArmature(RisultatiScala& r, const MaterialiCalcolo& m, std::string& messaggio) {
    try {
        return Progetta(r, m, messaggio);
    } catch (const rt::Error& e) {
        if (e.number() != rt::kOverflow) throw;
        // A count of bars or a spacing beyond any slab: the loads are out of every real measure.
        messaggio = kNumeroFerriFuoriMisuraScala;
        return false;
    }
}

}  // namespace dunor
