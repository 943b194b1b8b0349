#include "modules/sections/analysis/taglio_torsione_slu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "modules/sections/analysis/verifiche_comuni.h"
#include "modules/sections/analysis/geo_per_taglio.h"

namespace dunor::sez {

namespace {

std::string Formato0(double v) { return Formato(v, "%.0f"); }

}  // namespace

ContornoInterno ContornoRientrato(const Contorno& c0, double r) {
    ContornoInterno ci;
    const Contorno c = CopiaOraria(c0);
    const size_t n = c.size();
    double somma = 0;
    for (size_t i = 0; i < n; ++i) {
        const Punto p = c[(i + n - 1) % n], v = c[i], q = c[(i + 1) % n];
        ci.PerimetroEsterno += std::hypot(q.x - v.x, q.y - v.y);
        const double d1x = v.x - p.x, d1y = v.y - p.y, d2x = q.x - v.x, d2y = q.y - v.y;
        // Clockwise: a right turn is a convex corner; inner angle φ = π − turn.
        const double svolta = std::atan2(-(d1x * d2y - d1y * d2x), d1x * d2x + d1y * d2y);
        const double phi = std::numbers::pi - svolta;
        const double t = std::tan(phi / 2);
        const double a = std::abs(t) > 1e-12 ? r / t : 0;
        ci.Arretramento.push_back(a);
        somma += a;
    }
    ci.AreaEsterna = AreaConSegno(c);
    ci.Perimetro = ci.PerimetroEsterno - 2 * somma;
    ci.Area = ci.AreaEsterna - (r * somma + r * ci.Perimetro);
    return ci;
}

EsitoTaglioSLU VerificaTaglioCA_SLU(const DatiTaglioSLU& d, const StatoMateriali& m) {
    EsitoTaglioSLU e;
    const double V = std::abs(d.Taglio), T = std::abs(d.MomentoTorcente), N = d.SforzoNormale;
    if (V == 0 && T == 0) {
        e.TaglioVerificato = e.SezioneVerificata = false;
        e.messaggi.push_back(kMsgNessunTaglio);
        return e;
    }
    if (d.contorno.size() < 3) {
        e.TaglioVerificato = e.SezioneVerificata = false;
        e.messaggi.push_back("Il contorno della sezione deve avere almeno tre vertici.");
        return e;
    }
    const bool si = d.SistemaUniMis == "SI";
    const std::string uf = si ? " daN" : " kg", um = si ? " daN·m" : " kg·m";
    const double c = d.MomentoX >= 0 ? d.CopriferroInf : d.CopriferroSup;
    const Contorno cont = CopiaOraria(d.contorno);
    double ymax = cont[0].y, ymin = cont[0].y, xmax = cont[0].x, xmin = cont[0].x;
    for (const Punto& p : cont) {
        ymax = std::max(ymax, p.y), ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x), xmin = std::min(xmin, p.x);
    }
    const double h = ymax - ymin;
    const ContornoInterno in = ContornoRientrato(cont, c);
    e.ArretramentoVertice = in.Arretramento;
    e.PerimetroInterno = in.Perimetro;
    e.AreaInterna = in.Area;
    const double A = in.AreaEsterna, u = in.PerimetroEsterno;
    // Longitudinal steel: the tensioned layer for the concrete's shear resistance, all bars for
    // the torsion of the longitudinal reinforcement.
    const double asi = AreaStrato(d.FerriInf), ass = AreaStrato(d.FerriSup);
    e.AslTotale = d.ArmaturaPerimetrale == 1 ? ass : asi + ass;
    e.AslTesa = d.ArmaturaPerimetrale == 1 ? ass : (d.MomentoX >= 0 ? asi : ass);
    const double dd = h - c;
    e.AltezzaUtile = dd;
    double bw = xmax - xmin;
    for (double z = 0.1; z < h; z += 0.1) {
        const double w = LarghezzaAQuota(cont, ymax - z);
        if (w > 0) bw = std::min(bw, w);
    }
    if (!d.ProfiloAperto && d.SpessoreDialogo > 0) bw = d.SpessoreDialogo;
    e.LarghezzaAnima = bw;
    const double s = d.PassoStaffe, Asw = d.AreaStaffe;
    auto fallisce = [&](std::string msg, bool taglio) {
        e.messaggi.push_back(std::move(msg));
        e.SezioneVerificata = false;
        if (taglio) e.TaglioVerificato = false;
    };
    if (!(dd > 0) || !(bw > 0) || !(m.Fcd > 0) || !(m.Fyd > 0) || !(m.GammaC > 0)) {
        EsitoTaglioSLU vuoto;
        vuoto.TaglioVerificato = vuoto.SezioneVerificata = false;
        vuoto.messaggi.push_back("Dati della sezione o dei materiali non validi per la verifica a taglio e torsione.");
        return vuoto;
    }
    // Concrete without shear reinforcement (N/mm² inside the brackets).
    const double k = std::min(2.0, 1 + std::sqrt(20 / dd));
    const double rho = std::min(0.02, e.AslTesa / (bw * dd));
    const double scp = std::min(N / A, 0.2 * m.Fcd);
    e.VRdc = 10 * bw * dd * (0.18 * k * std::cbrt(100 * rho * m.Fck / 10) / m.GammaC + 0.15 * scp / 10);
    e.VRdMin = 10 * bw * dd * (0.035 * std::pow(k, 1.5) * std::sqrt(m.Fck / 10) + 0.15 * scp / 10);
    e.VRd = std::max(e.VRdc, e.VRdMin);
    if (V > 0 && e.VRd < V && (s == 0 || Asw == 0))
        fallisce("Resistenza a taglio del calcestruzzo insufficiente. (VRd = " + Formato0(e.VRd) + " < " + Formato0(V) + uf +
                     ")\r\nRidimensionare la sezione.",
                 true);
    // Stirrups at 90°, struts at 45°.
    e.VRsd = s > 0 ? 0.9 * dd * (Asw / s) * m.Fyd : 0;
    if (V > 0 && e.VRsd < V)
        fallisce("Resistenza a taglio-trazione insufficiente. (VRsd = " + Formato0(e.VRsd) + " < " + Formato0(V) + uf +
                     ")\r\nIncrementare l'armatura trasversale.",
                 true);
    const double sig = N / A;
    double ac = 0;
    if (sig <= 0) ac = 1;
    else if (sig < 0.25 * m.Fcd) ac = 1 + sig / m.Fcd;
    else if (sig <= 0.5 * m.Fcd) ac = 1.25;
    else if (sig < m.Fcd) ac = 2.5 * (1 - sig / m.Fcd);
    e.VRcd = 0.9 * dd * bw * ac * (0.5 * m.Fcd) * 1 / 2;
    if (V > 0 && e.VRcd < V)
        fallisce("Resistenza a taglio-compressione insufficiente. (VRcd = " + Formato0(e.VRcd) + " < " + Formato0(V) + uf +
                     ")\r\nRidimensionare la sezione.",
                 true);
    std::string regole;
    if (!(s > 0) || 100 * Asw / s < 0.15 * bw) regole += "Area minima staffe insufficiente.\r\n";
    if (s > 0.8 * dd || s > 100.0 / 3) regole += "Passo staffe eccessivo. (p <= " + Formato(std::min(0.8 * dd, 33.0), "%.1f") + " cm)\r\n";
    if (!regole.empty()) fallisce(regole, true);
    if (T != 0) {
        double t = d.SpessoreDialogo > 0 ? d.SpessoreDialogo : A / u;
        if (t < 2 * c) t = 2 * c;
        e.SpessoreTorsione = t;
        const ContornoInterno nucleo = ContornoRientrato(cont, t / 2);
        e.AreaNucleo = nucleo.Area, e.PerimetroNucleo = nucleo.Perimetro;
        const double Ak = nucleo.Area, uk = nucleo.Perimetro;
        const int bracci = std::max(1, d.BracciStaffe);
        const double As1 = Asw / bracci;  // one leg of the closed stirrup
        double ct = 1;
        if (V == 0 && d.MomentoX == 0 && N == 0 && s > 0 && Asw > 0 && uk > 0)
            ct = std::clamp(std::sqrt((e.AslTotale / uk) / (As1 / s)), 0.4, 2.5);
        e.CotTheta = ct;
        e.TRcd = 2 * Ak * t * (0.5 * m.Fcd) * ct / (1 + ct * ct) / 100;
        if (e.TRcd < T)
            fallisce("Resistenza a torsione del cls insufficiente. (TRcd = " + Formato0(e.TRcd) + " < " + Formato0(T) + um +
                         ")\r\nRidimensionare la sezione.",
                     false);
        e.TRsd = s > 0 ? 2 * Ak * (As1 / s) * m.Fyd * ct / 100 : 0;
        if (e.TRsd < T)
            fallisce("Resistenza a torsione nelle staffe insufficiente. (TRsd = " + Formato0(e.TRsd) + " < " + Formato0(T) + um +
                         ")\r\nIncrementare l'armatura trasversale.",
                     true);
        e.TRld = uk > 0 ? 2 * Ak * (e.AslTotale / uk) * m.Fyd / ct / 100 : 0;
        if (e.TRld < T)
            fallisce("Resistenza a torsione armatura longitudinale insufficiente. (TRld = " + Formato0(e.TRld) + " < " + Formato0(T) +
                         um + ")\r\nIncrementare l'armatura longitudinale.",
                     false);
    }
    if (V != 0 && T != 0) {
        e.RapportoTV = (e.VRcd > 0 && e.TRcd > 0) ? V / e.VRcd + T / e.TRcd : INFINITY;
        const std::string r = std::isfinite(e.RapportoTV) ? Formato(e.RapportoTV, "%.2f") : "∞";
        if (!(e.RapportoTV <= 1))
            fallisce("Sollecitazione composta di taglio e torsione non verificata.\r\n(TEd/TRcd + VEd/VRcd) = " + r + " > 1",
                     false);
        e.caselle = {{14, Formato0(e.TRcd)}, {15, Formato0(e.VRcd)}, {16, r}};
        e.CasellaEsito = 35;
        e.Esito = e.TaglioVerificato && e.SezioneVerificata ? "Sezione verificata" : "Sezione non verificata";
    } else if (T != 0) {
        e.caselle = {{17, Formato0(e.TRcd)}, {18, Formato0(e.TRsd)}, {19, Formato0(e.TRld)}};
        e.CasellaEsito = 42;
        e.Esito = e.SezioneVerificata ? "Sezione verificata" : "Sezione non verificata";
    } else {
        e.caselle = {{17, Formato0(e.VRd)}, {18, Formato0(e.VRsd)}, {19, Formato0(e.VRcd)}};
        e.CasellaEsito = 42;
        e.Esito = e.SezioneVerificata ? "Sezione verificata" : "Sezione non verificata";
    }
    e.valido = true;
    return e;
}

}  // namespace dunor::sez
