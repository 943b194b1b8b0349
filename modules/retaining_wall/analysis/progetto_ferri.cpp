#include "modules/retaining_wall/analysis/progetto_ferri.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"

namespace dunor {
namespace {

constexpr const char* kSegno = "\xC3\xB8";  // ø

// Bars of area a for A; a need beyond any count (a depth not above the cover) counts as a
// million, which no spacing rule lets through.
int Conta(double A, double a) {
    const double n = A / a;
    return n < 1e6 ? static_cast<int>(ArrotondaEccesso(n)) : 1000000;
}

bool Ferma(RisultatiMuro& r, const char* membro) {
    r.Messaggio = std::string(kMessaggioDiametri) + " " + membro;
    r.CalcoloInterrotto = true;
    return false;
}

}  // namespace

std::string TestoFerri(int n, int d) { return std::to_string(n) + kSegno + std::to_string(d); }

int ContaFerriTesto(const std::string& testo) {
    int n = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), n);
    return n;
}

bool FerriEntranoNelMetro(int n, int d) { return n <= 1 || (100 - n * d / 10.0) / (n - 1) >= d / 10.0 + 2; }

void ImpostaFerriParamento(RisultatiMuro& r, int d, int diritti, int ripresa) {
    const double a = AreaFerro(d);
    r.TestoFerriDes = r.TestoFerriSin = TestoFerri(diritti, d);
    r.AreaFerriDes = r.AreaFerriSin = diritti * a;
    r.TestoFerriPiedeDes = ripresa > 0 ? TestoFerri(ripresa, d) : std::string();
    r.AreaFerriPiedeDes = ripresa * a;
}

void ImpostaFerriFondazione(RisultatiMuro& r, int d, int nf) {
    const double a = AreaFerro(d);
    r.TestoFerriFondInf = r.TestoFerriFondSup = TestoFerri(nf, d);
    r.AreaFerriFondInf = r.AreaFerriFondSup = nf * a;
    if (r.NumFerriDente < nf) {
        r.NumFerriDente = nf;
        r.TestoFerriDente = TestoFerri(nf, d);
        r.AreaFerriDente = nf * a;
    }
}

std::string TestoRipartitori(int d, double s) {
    return std::string("1+1") + kSegno + std::to_string(d) + "/" + std::to_string(static_cast<int>(s)) + " cm";
}

FerriParamento ProgettaFerriParamento(double A, int fi_min, int fi_max) {
    FerriParamento f;
    for (int d = fi_min; d <= fi_max; d += 2) {
        const int n = std::max(Conta(std::max(A, 0.0), AreaFerro(d)), 2);
        if ((100 - n * d / 10.0) / (n - 1) < d / 10.0 + 2) continue;
        f.Diametro = d;
        f.Numero = n;
        f.NumRipresa = n == 6 ? 2 : n / 2;
        f.NumDiritti = n - f.NumRipresa;
        return f;
    }
    return f;
}

Ripartitori ProgettaRipartitori(double d, double fs, double V, double c, int fi_min, int fi_max) {
    for (int fi = fi_min; fi <= fi_max; fi += 2) {
        const double a = 2 * AreaFerro(fi);
        for (double s = 30; s >= 2 * c && s > 0; s -= 1)
            if (0.9 * d * fs * a / s > V) return {fi, s};
    }
    return {};
}

RipartitoriDente ProgettaRipartitoriDente(double L, double spessore, double fs, double V, double c,
                                          int fi_min, int fi_max) {
    for (int fi = fi_min; fi <= fi_max; fi += 2) {
        const double a = 2 * AreaFerro(fi);
        for (int n = 2;; ++n) {
            const double s = (L - c) / (n - 1);
            if (s < 2 * c || !(s > 0)) break;
            if (0.9 * (spessore - c) * fs * a / s > V) return {fi, n, s};
        }
    }
    return {};
}

bool ProgettaFerriMuro(RisultatiMuro& r, int fi_min_princ, int fi_min_ripart) {
    const DatiMuro& m = r.Calcolo.Muro;
    const bool sl = m.MetodoCalcolo == 1;
    const double fs = r.TensioneProgettoFerro, c = m.Copriferro;
    const int fmax = r.DiametroMassimo;
    const int nm = r.NumSezioniMonte, nv = r.NumSezioniValle;
    const auto voce = [](const std::vector<double>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
    };

    // Required areas (a shelf's from its moment's magnitude: the bars lie on both faces).
    const double Mstelo = sl ? r.MomentoPiede : voce(r.MomentiParamento, 9);
    const double As = Mstelo * 100 / (0.9 * (m.SpessorePiede - c) * fs);
    const double mv = voce(r.MomentiValle, nv), mm = voce(r.MomentiMonte, nm);
    const double Mf = std::abs(mv) >= std::abs(mm) ? mv : mm;
    const double Af = Mf * 100 / (0.9 * (m.AltezzaFondValle - c) * fs);
    const bool sperone = m.Sperone == 1 && m.LunghezzaSperone > 0;
    const double Ad = m.Sperone == 1 && m.SpessoreSperoneIncastro > 0
                          ? 0.5 * r.TaglioBaseProgetto * m.LunghezzaSperone / (0.9 * m.SpessoreSperoneIncastro * fs)
                          : 0.0;
    const bool aerea = m.MensolaAereaIn == 1 && m.LunghezzaMensolaAerea > 0;
    const bool esterna = m.MensolaAereaEs == 1 && m.LunghezzaMensolaEs > 0;
    const double Aa = aerea ? std::abs(r.MomentoMensolaAereaProgetto) * 100 / (0.9 * (m.SpessoreMensolaAereaIncastro - c) * fs) : 0;
    const double Ae = esterna ? std::abs(r.MomentoMensolaEsProgetto) * 100 / (0.9 * (m.SpessoreMensolaEsIncastro - c) * fs) : 0;

    // Stem.
    const FerriParamento p = ProgettaFerriParamento(As, fi_min_princ, fmax);
    if (p.Diametro == 0) return Ferma(r, "paramento");
    const int d = p.Diametro;
    const double a = AreaFerro(d);
    r.DiametroFerriParamento = r.DiametroParamento = d;
    r.TestoFerriDes = TestoFerri(p.NumDiritti, d);
    r.AreaFerriDes = p.NumDiritti * a;
    r.TestoFerriPiedeDes = TestoFerri(p.NumRipresa, d);
    r.AreaFerriPiedeDes = p.NumRipresa * a;
    r.TestoFerriSin = r.TestoFerriDes;
    r.AreaFerriSin = r.AreaFerriDes;

    const Ripartitori r1 = ProgettaRipartitori(m.SpessorePiede - c, fs, sl ? r.TaglioPiede : r.TaglioPiedeTA, c,
                                               fi_min_ripart, fmax);
    if (r1.Diametro == 0) return Ferma(r, "paramento");
    r.PassoRipartitori1 = r1.Passo;
    r.AreaRipartitori1 = 2 * AreaFerro(r1.Diametro);
    r.NumRipartitori1Metro = static_cast<int>(100 / r1.Passo);
    r.NumRipartitori2Metro = static_cast<int>(ArrotondaEccesso(r.NumRipartitori1Metro / 2.0));
    r.TestoRipartitori1 = TestoRipartitori(r1.Diametro, r1.Passo);
    Ripartitori r2{r1.Diametro, std::min(2.0 * static_cast<int>(r1.Passo), 30.0)};
    if (sl) {
        // Twice the foot's spacing need not carry the upper stem's shear on its thinner section.
        const SezioneRipartitoriParamento su = SezioneRipartitoriSuperiori(r);
        if (ResistenzaRipartitori(su.Spessore, c, fs, 2 * AreaFerro(r2.Diametro), r2.Passo) < std::abs(su.Taglio)) {
            r2 = ProgettaRipartitori(su.Spessore - c, fs, std::abs(su.Taglio), c, r1.Diametro, fmax);
            if (r2.Diametro == 0) return Ferma(r, "paramento");
            r.NumRipartitori2Metro = static_cast<int>(100 / r2.Passo);
        }
    }
    r.PassoRipartitori2 = r2.Passo;
    r.AreaRipartitori2 = 2 * AreaFerro(r2.Diametro);
    r.TestoRipartitori2 = TestoRipartitori(r2.Diametro, r2.Passo);

    // Foundation.
    const int nf = std::max(Conta(std::max(std::abs(Af), 0.0), a), 4);
    r.TestoFerriFondInf = r.TestoFerriFondSup = TestoFerri(nf, d);
    r.AreaFerriFondInf = r.AreaFerriFondSup = nf * a;
    const double tv = voce(r.TagliValle, nv), tm = voce(r.TagliMonte, nm);
    const double Vf = std::max(std::abs(tv), std::abs(tm));
    const Ripartitori rf = ProgettaRipartitori(m.AltezzaFondCentro - c, fs, Vf, c, fi_min_ripart, fmax);
    if (rf.Diametro == 0) return Ferma(r, "fondazione");
    r.PassoRipartitoriFond = rf.Passo;
    r.AreaRipartitoriFond = 2 * AreaFerro(rf.Diametro);
    r.NumRipartitoriFondMetro = static_cast<int>(100 / rf.Passo);
    r.TestoRipartitoriFond = TestoRipartitori(rf.Diametro, rf.Passo);

    // Spur.
    r.NumFerriDente = std::max(Conta(std::max(Ad, 0.0), a), nf);
    r.TestoFerriDente = TestoFerri(r.NumFerriDente, d);
    r.AreaFerriDente = r.NumFerriDente * a;
    r.RigheRipartitoriDente = 0;
    r.PassoRipartitoriDente = r.AreaRipartitoriDente = 0;
    r.TestoRipartitoriDente.clear();
    if (sperone) {
        const RipartitoriDente rd =
            ProgettaRipartitoriDente(m.LunghezzaSperone, m.SpessoreSperoneIncastro, fs,
                                     sl ? r.TaglioBaseProgetto : r.RisultanteOrizzontale, c, fi_min_ripart, fmax);
        if (rd.Diametro == 0) return Ferma(r, "sperone");
        r.RigheRipartitoriDente = rd.Righe;
        r.PassoRipartitoriDente = rd.Passo;
        r.AreaRipartitoriDente = 2 * AreaFerro(rd.Diametro);
        r.TestoRipartitoriDente = TestoRipartitori(rd.Diametro, rd.Passo);
    }

    // Shelves.
    if (aerea) {
        r.NumFerriMensolaAerea = std::max(Conta(std::max(Aa, 0.0), a), p.NumDiritti);
        r.TestoFerriMensolaAerea = TestoFerri(r.NumFerriMensolaAerea, d);
        r.AreaFerriMensolaAerea = r.NumFerriMensolaAerea * a;
        r.AreaRipartizione = r.AreaRipartitori2;
        r.ArmaturaRipartizione = r.TestoRipartitori2;
        r.PassoRipartitoriMensolaAerea = r.PassoRipartitori2;
    }
    if (esterna) {
        const double ar = AreaFerro(fi_min_ripart);
        r.NumFerriMensolaEs = std::max(Conta(std::max(Ae, 0.0), ar), 4);
        r.TestoFerriMensolaEs = TestoFerri(r.NumFerriMensolaEs, fi_min_ripart);
        r.AreaFerriMensolaEs = r.NumFerriMensolaEs * ar;
        r.PassoRipartitoriMensolaEs = r.PassoRipartitori2;
    }
    return true;
}

}  // namespace dunor
