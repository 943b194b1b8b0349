#include "common/plinto/analysis/plinto_progetto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "runtime/checked.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kRadice2 = std::numbers::sqrt2;

// Whole bars for a ratio, at most `limite` (what fits the footing): a count beyond it, or one
// no number holds, marks the design as beyond measure instead of laying it out. A requirement
// below nothing needs no bar.
int Conteggio(double x, long limite, bool& fuori_misura) {
    const auto n = rt::checked_count(std::max(0.0, x), rt::CountRounding::Up, limite);
    if (!n) {
        fuori_misura = true;
        return 0;
    }
    return static_cast<int>(*n);
}

// Bars for a required area: whole bars, never fewer than two.
int AlmenoDue(double area, double ab, long limite, bool& fuori_misura) {
    const int n = Conteggio(area / ab, limite, fuori_misura);
    return n <= 1 ? 2 : n;
}

// Angle of a sloped face to the horizontal [°]: its run t from the kerb's edge to the footing's
// edge; a vertical face (t = 0) is 90, an overhang shorter than its kerb gives a negative angle.
double AngoloFaccia(double H, double t) {
    return t == 0 ? 90.0 : std::atan(H / t) * 180.0 / std::numbers::pi;
}

}  // namespace

long BarreCheStanno(double W, double copriferro, int fi) {
    const auto n = rt::checked_count((W - 2 * copriferro) / (fi / 10.0), rt::CountRounding::Down);
    return n ? *n : 0;
}

std::string TestoFerriPlinto(int n, int fi) {
    return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi);
}

std::string TestoStaffePlinto(int n, int fi) {
    return std::to_string(n) + " staffe " + std::string(rt::kDiameterSign) + std::to_string(fi);
}

bool AzioniSbalzo(double Ntot, double e, double L, double W, double peso, double xf, double xe,
                  double& forza, double& momento) {
    forza = momento = 0;
    if (!(Ntot > 0) || !(L > 0) || !(W > 0) || !(std::fabs(e) < L / 2)) return false;
    // p(x) = alfa + beta x on [x0, x1], 0 elsewhere: the whole side within the kern, the contact
    // triangle of length 3c from the pressed end beyond it.
    double alfa, beta, x0 = -L / 2, x1 = L / 2;
    if (std::fabs(e) <= L / 6) {
        alfa = Ntot / (L * W);
        beta = 12 * Ntot * e / (L * L * L * W);
    } else {
        const double c = L / 2 - std::fabs(e);
        const double picco = 2 * Ntot / (3 * c * W);
        beta = picco / (3 * c) * (e > 0 ? 1 : -1);
        if (e > 0) {
            x0 = L / 2 - 3 * c;
            alfa = -beta * x0;
        } else {
            x1 = -L / 2 + 3 * c;
            alfa = -beta * x1;
        }
    }
    const double lo = std::min(xf, xe), hi = std::max(xf, xe);
    const double verso = xe >= xf ? 1 : -1;  // the arm about the face is verso (x - xf)
    const double u = std::max(lo, x0), v = std::min(hi, x1);
    if (v > u) {
        const double i0 = alfa * (v - u) + beta * (v * v - u * u) / 2;
        const double i1 = alfa * (v * v - u * u) / 2 + beta * (v * v * v - u * u * u) / 3;
        forza = W * i0;
        momento = W * verso * (i1 - xf * i0);
    }
    const double a = hi - lo;
    forza -= peso * a / L;
    momento -= peso * a / L * a / 2;
    return true;
}

ProgettoPlinto ProgettaPlinto(const IngressoProgettoPlinto& in) {
    ProgettoPlinto r;
    const double N = in.N;
    const double d = in.H - in.Copriferro;
    if (!(N > 0) || !(d > 0) || !(in.ax > 0) || !(in.ay > 0) || !(in.SigmaS > 0)) {
        r.Messaggio = "Il calcolo delle armature del plinto non può essere eseguito: forza verticale, "
                      "altezza utile, pilastro o tensione dell'acciaio nulli.";
        return r;
    }
    if (in.MetodoCalcolo == 1 && !(in.SigSLim > 0)) {
        r.Messaggio = "Il calcolo delle armature del plinto non può essere eseguito: tensione limite "
                      "dell'acciaio nulla.";
        return r;
    }

    // Column actions alone, for the punching factor and the reports.
    r.EccentricitaRisX = (in.Mx + in.ex0 * N) / N;
    r.EccentricitaRisY = (in.My + in.ey0 * N) / N;

    // Overhangs beyond the column faces and their faces' angles.
    const double fxp = in.ex0 + in.ax / 2, fxm = in.ex0 - in.ax / 2;
    const double fyp = in.ey0 + in.ay / 2, fym = in.ey0 - in.ay / 2;
    r.Xp.a = in.Lx / 2 - fxp;
    r.Xm.a = in.Lx / 2 + fxm;
    r.Yp.a = in.Ly / 2 - fyp;
    r.Ym.a = in.Ly / 2 + fym;
    r.Xp.Angolo = AngoloFaccia(in.H, r.Xp.a - in.CordoloXp);
    r.Xm.Angolo = AngoloFaccia(in.H, r.Xm.a - in.CordoloXm);
    r.Yp.Angolo = AngoloFaccia(in.H, r.Yp.a - in.CordoloYp);
    r.Ym.Angolo = AngoloFaccia(in.H, r.Ym.a - in.CordoloYm);
    // A hair of tolerance so that a face at exactly the limit angle stays rigid.
    const double lim = in.AngoloRigidezza - 1e-9;
    r.Rigido = r.Xp.Angolo >= lim && r.Xm.Angolo >= lim && r.Yp.Angolo >= lim && r.Ym.Angolo >= lim;

    // Each overhang carries the contact pressure of the whole load over it, less the weight
    // of footing and soil over it: the column's own eccentricity alone may lie beyond the
    // footing, while the pressure under it never does. The horizontal forces at the column
    // foot turn about the footing's underside with the lever H.
    const double Ntot = N + in.PesoSopra;
    const double ex = (in.Mx + in.Hx * in.H + in.ex0 * N) / Ntot;
    const double ey = (in.My + in.Hy * in.H + in.ey0 * N) / Ntot;
    bool ok = AzioniSbalzo(Ntot, ex, in.Lx, in.Ly, in.PesoSopra, fxp, in.Lx / 2, r.Xp.Forza, r.Xp.Momento);
    ok = ok && AzioniSbalzo(Ntot, ex, in.Lx, in.Ly, in.PesoSopra, fxm, -in.Lx / 2, r.Xm.Forza, r.Xm.Momento);
    ok = ok && AzioniSbalzo(Ntot, ey, in.Ly, in.Lx, in.PesoSopra, fyp, in.Ly / 2, r.Yp.Forza, r.Yp.Momento);
    ok = ok && AzioniSbalzo(Ntot, ey, in.Ly, in.Lx, in.PesoSopra, fym, -in.Ly / 2, r.Ym.Forza, r.Ym.Momento);
    if (!ok) {
        r.Messaggio = "Il calcolo delle armature del plinto non può essere eseguito: la risultante "
                      "dei carichi cade fuori dal plinto.";
        return r;
    }
    r.TaglioMaxX = std::max(r.Xp.Forza, r.Xm.Forza);
    r.TaglioMaxY = std::max(r.Yp.Forza, r.Ym.Forza);
    r.MomentoMaxX = std::max(r.Xp.Momento, r.Xm.Momento);
    r.MomentoMaxY = std::max(r.Yp.Momento, r.Ym.Momento);
    r.MomentoMax = std::max(r.MomentoMaxX, r.MomentoMaxY);
    r.DirezioneMax = (r.MomentoMax == r.Xp.Momento || r.MomentoMax == r.Xm.Momento) ? 'X' : 'Y';
    const double b0 = r.DirezioneMax == 'X' ? in.ay : in.ax;

    // Height and step.
    if (in.SigmaC > 0 && in.CoeffOmog > 0) {
        const double xi = in.SigmaC / (in.SigmaC + in.SigmaS / in.CoeffOmog);
        const double rr = std::sqrt(2 / (xi * in.SigmaC * (1 - xi / 3)));
        double hr = std::nearbyint(rr * std::sqrt(std::fabs(r.MomentoMax) / std::sqrt(in.ax * in.ay)));
        if (std::fmod(hr, 5) != 0) hr = (std::floor(hr / 5) + 1) * 5;
        r.AltezzaConsigliata = hr;
        if (hr > in.H)
            r.Avvisi.push_back("Altezza del plinto insufficiente: valore consigliato >= '" +
                               rt::number_text(hr) + "'.");
    }
    r.TauPerimetroPilastro = N / (2 * (in.ax + in.ay) * in.H);
    if (r.Rigido && r.TauPerimetroPilastro > in.TauC0) r.Avvisi.push_back("Altezza del plinto insufficiente.");
    r.AltezzaRisega = in.AltezzaRisega;
    if (in.AltezzaRisega < in.H / 3) r.Avvisi.push_back("Aumentare l'altezza della risega.");
    if (in.AltezzaRisega > 3 * in.H / 4) r.AltezzaRisega = in.H;

    // Bending bars.
    const double sigma_b = in.MetodoCalcolo == 1 ? in.SigSLim : in.SigmaS;
    r.AreaFerriRichX = r.MomentoMaxX / (0.9 * d * sigma_b);
    r.AreaFerriRichY = r.MomentoMaxY / (0.9 * d * sigma_b);
    r.AreaFerriRichMax = std::max(r.AreaFerriRichX, r.AreaFerriRichY);

    bool fuori_misura = false;
    // The bars of direction X lie across Ly, those of Y across Lx; with the bent-up bars among
    // them and the hoops side by side, no count may pass what those widths hold.
    auto stanno_x = [&](int fi) { return BarreCheStanno(in.Ly, in.Copriferro, fi); };
    auto stanno_y = [&](int fi) { return BarreCheStanno(in.Lx, in.Copriferro, fi); };
    // One diameter for both directions, the smallest whose bars fit across the governing column
    // width; the search stops at the largest diameter the bar tables hold.
    const int primo = std::max(12, in.FiMinPrinc);
    const int ultimo = std::max(kFiMaxPlinto, primo);
    auto prova = [&](int fi) {
        r.Diametro = fi;
        r.NumFerriProva = AlmenoDue(r.AreaFerriRichMax, AreaFerro(fi), std::max(stanno_x(fi), stanno_y(fi)),
                                    fuori_misura);
        if (fuori_misura) return false;
        r.InterferroProva = (b0 - r.NumFerriProva * fi / 10.0) / (r.NumFerriProva - 1);
        return r.InterferroProva >= 2 && r.InterferroProva >= fi / 10.0;
    };
    bool sta = false;
    for (int fi = primo;; fi = std::min(fi + 2, ultimo)) {
        fuori_misura = false;
        sta = prova(fi);
        if (sta || fi == ultimo) break;
    }
    // Once not even the largest diameter fits, there is no design to lay out.
    auto fallito = [&](std::string messaggio) {
        ProgettoPlinto no;
        no.Messaggio = std::move(messaggio);
        no.Avvisi = r.Avvisi;
        return no;
    };
    const std::string kFuoriMisura =
        "Il calcolo delle armature del plinto non può essere eseguito: il numero di ferri richiesto è fuori "
        "misura.";
    if (!sta) {
        if (fuori_misura) return fallito(kFuoriMisura);
        ProgettoPlinto no = fallito("Interferro inferiore al minimo anche con " + std::string(rt::kDiameterSign) +
                                    std::to_string(ultimo) +
                                    ": aumentare le dimensioni del pilastro o l'altezza del plinto.");
        no.InterferroInsufficiente = true;
        return no;
    }
    const int fi = r.Diametro;
    const double ab = AreaFerro(fi);
    r.NumFerriX = AlmenoDue(r.AreaFerriRichX, ab, stanno_x(fi), fuori_misura);
    r.NumFerriY = AlmenoDue(r.AreaFerriRichY, ab, stanno_y(fi), fuori_misura);
    r.AreaFerriX = ab * r.NumFerriX;
    r.AreaFerriY = ab * r.NumFerriY;
    r.ArmFlessioneX = TestoFerriPlinto(r.NumFerriX, fi);
    r.ArmFlessioneY = TestoFerriPlinto(r.NumFerriY, fi);

    // Shear: bent-up bars take it all in a rigid footing, half of it in a flexible one, where
    // stirrups take the other half.
    const double quota = r.Rigido ? 1.0 : 0.5;
    auto piegati = [&](double V, long limite, double& area, int& n, std::string& testo) {
        area = quota * V / (in.SigmaS * kRadice2);
        n = Conteggio(area / ab, limite, fuori_misura);
        testo = TestoFerriPlinto(n, fi);
    };
    piegati(r.TaglioMaxX, stanno_x(fi), r.AreaPiegatiTaglioX, r.NumPiegatiTaglioX, r.PiegatiTaglioX);
    piegati(r.TaglioMaxY, stanno_y(fi), r.AreaPiegatiTaglioY, r.NumPiegatiTaglioY, r.PiegatiTaglioY);
    if (r.Rigido) {
        r.DiametroStaffe = fi;
        r.NumStaffeX = r.NumStaffeY = 2;
        r.AreaStaffeFornitaX = r.AreaStaffeFornitaY = 2 * ab;
    } else {
        r.DiametroStaffe = in.FiMinStaf;
        const double abs = AreaFerro(in.FiMinStaf);
        auto staffe = [&](double V, long limite, double& area, int& n, double& fornita) {
            area = 0.5 * V / in.SigmaS;
            n = Conteggio(area / (2 * abs), limite, fuori_misura);  // two legs each
            if (n <= 2) n = 2;
            fornita = abs * n;
        };
        staffe(r.TaglioMaxX, stanno_x(in.FiMinStaf), r.AreaStaffeX, r.NumStaffeX, r.AreaStaffeFornitaX);
        staffe(r.TaglioMaxY, stanno_y(in.FiMinStaf), r.AreaStaffeY, r.NumStaffeY, r.AreaStaffeFornitaY);
        if (r.NumStaffeX > stanno_x(in.FiMinStaf) || r.NumStaffeY > stanno_y(in.FiMinStaf)) fuori_misura = true;
    }
    r.ArmStaffeX = TestoStaffePlinto(r.NumStaffeX, r.DiametroStaffe);
    r.ArmStaffeY = TestoStaffePlinto(r.NumStaffeY, r.DiametroStaffe);

    r.PerimetroPunzonamento = 2 * (in.ax + in.ay) + 3 * std::numbers::pi * d;
    r.LunghezzaUncino = std::max(ArrotondaEccesso(3.0 * r.DiametroStaffe / 10), in.AncorUncino);
    r.TestoPiegati = r.DirezioneMax == 'X' ? r.PiegatiTaglioX : r.PiegatiTaglioY;

    // Punching: limit states raise the column force when the column's actions are eccentric.
    const bool centrato = r.EccentricitaRisX == 0 && r.EccentricitaRisY == 0;
    r.ForzaPunzonamento = in.MetodoCalcolo == 1 && !centrato ? 1.15 * N : N;
    if (!r.Rigido) {
        const double area = r.ForzaPunzonamento / 4 / (in.SigmaS * kRadice2);
        r.AreaPiegatiPunzX = r.AreaPiegatiPunzY = area;
        r.NumPiegatiPunzX = Conteggio(area / ab, stanno_x(fi), fuori_misura);
        r.NumPiegatiPunzY = Conteggio(area / ab, stanno_y(fi), fuori_misura);
        r.PiegatiPunzX = TestoFerriPlinto(r.NumPiegatiPunzX, fi);
        r.PiegatiPunzY = TestoFerriPlinto(r.NumPiegatiPunzY, fi);
    }
    // The straight and the bent-up bars of a direction share its width.
    if (fuori_misura ||
        static_cast<long>(r.NumFerriX) + r.NumPiegatiPunzX + r.NumPiegatiTaglioX > stanno_x(fi) ||
        static_cast<long>(r.NumFerriY) + r.NumPiegatiPunzY + r.NumPiegatiTaglioY > stanno_y(fi))
        return fallito(kFuoriMisura);
    r.NumPiegatiX = r.NumPiegatiPunzX + r.NumPiegatiTaglioX;
    r.NumPiegatiY = r.NumPiegatiPunzY + r.NumPiegatiTaglioY;
    r.TestoPiegatiX = TestoFerriPlinto(r.NumPiegatiX, fi);
    r.TestoPiegatiY = TestoFerriPlinto(r.NumPiegatiY, fi);
    r.Riuscito = true;
    return r;
}

}  // namespace dunor
