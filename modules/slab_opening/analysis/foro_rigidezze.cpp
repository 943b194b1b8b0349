#include "modules/slab_opening/analysis/foro_rigidezze.h"

#include <cmath>
#include <cstdio>

namespace dunor {

// ---- Combination rules ----------------------------------------------------------------------

double SerieFlessionale(std::initializer_list<TrattoRigidezza> parti) {
    double somma = 0;
    bool presente = false;
    for (const TrattoRigidezza& p : parti) {
        if (!(p.L > 0)) continue;
        if (!(p.K > 0)) return 0;
        somma += std::cbrt(1 / p.K);
        presente = true;
    }
    return presente ? 1 / (somma * somma * somma) : 0;
}

double ParalleloFlessionale(std::initializer_list<double> parti) {
    double somma = 0;
    for (const double k : parti) {
        if (k > 0) somma += std::cbrt(k);
    }
    return somma * somma * somma;
}

double SerieLineare(std::initializer_list<TrattoRigidezza> parti) {
    double somma = 0;
    bool presente = false;
    for (const TrattoRigidezza& p : parti) {
        if (!(p.L > 0)) continue;
        if (!(p.K > 0)) return 0;
        somma += 1 / p.K;
        presente = true;
    }
    return presente ? 1 / somma : 0;
}

double ParalleloLineare(std::initializer_list<double> parti) {
    double somma = 0;
    for (const double k : parti) somma += k;
    return somma;
}

namespace {

// The plan seen from one direction of the force. The slab is a stack of bands along u; t is the
// other axis. In direction X, t = x and u = y; in direction Y, t = y and u = x. The zones are
// named as in direction X (Inf, Sup the bands before and after the opening along u; Sin, Des the
// slab beside it along t; TraveSin, TraveDes the rim beams running along u; TraveInf, TraveSup the
// two running along t) and renamed for direction Y at the end.
struct Quadro {
    double Lt = 0, Lu = 0, Ft = 0, Fu = 0;
    double pt_lo = 0, pt_hi = 0;  // slab beside the opening along t
    double pu_lo = 0, pu_hi = 0;  // slab before and after it along u
    double vt = 0, vu = 0;
    bool ang_t_hi = false, ang_u_hi = false;  // where the slab corner of an L shape lies
    int lati_t[2] = {};  // rim beams along u, on the low and high side of t
    int lati_u[2] = {};  // rim beams along t, on the low and high side of u
    bool asse_x = true;

    int tipo = 0;
    bool a_L() const { return tipo != 0; }
    double ang_t() const { return ang_t_hi ? Ft - vt : vt; }
    double ang_u() const { return ang_u_hi ? Fu - vu : vu; }
};

Quadro QuadroDirezione(const IngressoRigidezze& in, bool x) {
    Quadro q;
    q.tipo = in.TipoForo;
    q.asse_x = x;
    const bool angolo_destra = in.TipoForo == 1 || in.TipoForo == 2;
    const bool angolo_sopra = in.TipoForo == 1 || in.TipoForo == 4;
    if (x) {
        q.Lt = in.Lx, q.Lu = in.Ly, q.Ft = in.Fx, q.Fu = in.Fy;
        q.pt_lo = in.a, q.pt_hi = in.d, q.pu_lo = in.c, q.pu_hi = in.e;
        q.vt = in.vx, q.vu = in.vy;
        q.ang_t_hi = angolo_destra, q.ang_u_hi = angolo_sopra;
        q.lati_t[0] = kTraveSin, q.lati_t[1] = kTraveDes;
        q.lati_u[0] = kTraveInf, q.lati_u[1] = kTraveSup;
    } else {
        q.Lt = in.Ly, q.Lu = in.Lx, q.Ft = in.Fy, q.Fu = in.Fx;
        q.pt_lo = in.c, q.pt_hi = in.e, q.pu_lo = in.a, q.pu_hi = in.d;
        q.vt = in.vy, q.vu = in.vx;
        q.ang_t_hi = angolo_sopra, q.ang_u_hi = angolo_destra;
        q.lati_t[0] = kTraveInf, q.lati_t[1] = kTraveSup;
        q.lati_u[0] = kTraveSin, q.lati_u[1] = kTraveDes;
    }
    return q;
}

// Section of a rim-beam part: area and second moment for bending in the slab's plane.
struct Sezione {
    double A = 0, J = 0;
};

struct Contesto {
    const IngressoRigidezze& in;
    const RigidezzeForo& r;
    double E, G, heq;
    double Ju = 0;  // second moment of one joist module across the joists

    // The section of rim beam `lato` with width w.
    Sezione SezioneTrave(int lato, double w) const {
        if (in.Acciaio) {
            const TraveRigidezza& t = in.Travi[lato];
            const double be = r.BaseInglobata[lato];
            return {(r.n - 1) * t.AreaProf + in.h * be, (r.n - 1) * t.JProfDebole + in.h * be * be * be / 12};
        }
        return {in.h * w, in.h * w * w * w / 12};
    }
    // A piece of rim beam `lato`, a beam along u (flexure, shear) or along t (axial): it lies
    // on the high side across its own axis when `lato_alto`, the piece on the high side along
    // it when `parte_alta`. The full width where the piece borders the slab corner of an L
    // shape, the net width elsewhere.
    Sezione SezioneParte(const Quadro& q, int lato, bool lato_alto, int parte_alta, bool trave_lungo_u) const {
        bool intera = false;
        if (q.a_L()) {
            const bool ang_lato = trave_lungo_u ? q.ang_t_hi : q.ang_u_hi;
            const bool ang_parte = trave_lungo_u ? q.ang_u_hi : q.ang_t_hi;
            intera = lato_alto == ang_lato && (parte_alta != 0) == ang_parte;
        }
        return SezioneTrave(lato, intera ? in.Travi[lato].Base : r.LarghezzaNetta[lato]);
    }
};

// ---- Zone stiffnesses in the local frame (t the extent across the stack, u along it) ----------

enum class RuoloZona { Normale, AccantoRettangolo };

double ZonaFlessionale(const Contesto& k, const Quadro& q, double t, double u, RuoloZona ruolo) {
    if (!(u > 0) || !(t > 0)) return 0;
    const IngressoRigidezze& in = k.in;
    if (!in.Effettivo) return k.E * k.heq * t * t * t / (u * u * u);
    const double n = u / in.i;
    if (q.asse_x) {
        // The length u holds u / i joist modules in series: a rib and a topping strip each.
        const double kr = k.E * in.h * t * t * t / (in.b0 * in.b0 * in.b0) / (n * n * n);
        const double ib = in.i - in.b0;
        const double kt = k.E * in.s * t * t * t / (ib * ib * ib) / (n * n * n);
        return SerieFlessionale({{kr, in.b0}, {kt, ib}});
    }
    // Across the joists the depth t holds t / i modules stacked.
    const double m = t / in.i;
    const double u3 = u * u * u;
    const double ib = in.i - in.b0;
    // The slab beside a rectangular opening takes the rib and the topping strips side by side;
    // every other zone, the corner of an L shape included, the joist module's own section (a
    // corner takes the same section whichever corner of the rectangle it is).
    if (ruolo == RuoloZona::AccantoRettangolo) {
        const double kr = k.E * in.h * in.b0 * in.b0 * in.b0 / u3 * m * m * m;
        const double kt = k.E * in.s * ib * ib * ib / u3 * m * m * m;
        return ParalleloFlessionale({kr, kt});
    }
    return 12 * k.E * k.Ju / u3 * m * m * m;
}

double ZonaTagliante(const Contesto& k, const Quadro& q, double t, double u) {
    if (!(u > 0) || !(t > 0)) return 0;
    const IngressoRigidezze& in = k.in;
    const double chi = kChiTaglioForo;
    if (!in.Effettivo) return k.G * k.heq * t / (chi * u);
    if (q.asse_x) {
        const double n = u / in.i;
        const double ib = in.i - in.b0;
        const double kr = k.G * in.h * t / (chi * in.b0) / n;
        const double kt = k.G * in.s * t / (chi * ib) / n;
        return SerieLineare({{kr, in.b0}, {kt, ib}});
    }
    return (k.G * in.h * in.b0 / (chi * u) + k.G * in.s * (in.i - in.b0) / (chi * u)) * (t / in.i);
}

// Axial: the force runs along t over the length `lungo`, across the breadth `largo` along u.
double ZonaAssiale(const Contesto& k, const Quadro& q, double lungo, double largo) {
    if (!(lungo > 0) || !(largo > 0)) return 0;
    const IngressoRigidezze& in = k.in;
    if (!in.Effettivo) return k.E * k.heq * largo / lungo;
    if (q.asse_x) {
        return (k.E * in.h * in.b0 / lungo + k.E * in.s * (in.i - in.b0) / lungo) * (largo / in.i);
    }
    // Across the joists only the topping runs.
    return k.E * in.s * largo / lungo;
}

// ---- Flexural and shear: bands in series along u, the parts of a band side by side ------------

struct Regole {
    double (*serie)(std::initializer_list<TrattoRigidezza>);
    double (*parallelo)(std::initializer_list<double>);
    bool flessionale;
};

RigidezzeZona FlessioneTaglio(const Contesto& k, const Quadro& q, const Regole& regole) {
    auto zona = [&](double t, double u, RuoloZona ruolo = RuoloZona::Normale) {
        return regole.flessionale ? ZonaFlessionale(k, q, t, u, ruolo) : ZonaTagliante(k, q, t, u);
    };
    auto trave = [&](const Sezione& s, double u) {
        if (!(u > 0)) return 0.0;
        return regole.flessionale ? 12 * k.E * s.J / (u * u * u) : k.G * s.A / (kChiTaglioForo * u);
    };
    RigidezzeZona z;
    z.Ini = zona(q.Lt, q.Lu);
    z.Inf = zona(q.Lt, q.pu_lo);
    z.Sup = zona(q.Lt, q.pu_hi);
    const double u_lo = q.vu, u_hi = q.Fu - q.vu;
    z.SinInf = zona(q.pt_lo, u_lo);
    z.SinSup = zona(q.pt_lo, u_hi);
    z.DesInf = zona(q.pt_hi, u_lo);
    z.DesSup = zona(q.pt_hi, u_hi);
    const int sin = q.lati_t[0], des = q.lati_t[1];
    const auto parte = [&](int lato, bool alto_t, int alta, double u) {
        return trave(k.SezioneParte(q, lato, alto_t, alta, true), u);
    };
    // The beam parts below and above the vertex; for the rectangle the flexural block leaves
    // them out, the shear block writes them from the net widths.
    if (q.a_L() || !regole.flessionale) {
        z.TraveSinInf = parte(sin, false, 0, u_lo);
        z.TraveSinSup = parte(sin, false, 1, u_hi);
        z.TraveDesInf = parte(des, true, 0, u_lo);
        z.TraveDesSup = parte(des, true, 1, u_hi);
    }
    if (!q.a_L()) {
        z.Sin = zona(q.pt_lo, q.Fu, RuoloZona::AccantoRettangolo);
        z.Des = zona(q.pt_hi, q.Fu, RuoloZona::AccantoRettangolo);
        z.TraveSin = trave(k.SezioneTrave(sin, k.r.LarghezzaNetta[sin]), q.Fu);
        z.TraveDes = trave(k.SezioneTrave(des, k.r.LarghezzaNetta[des]), q.Fu);
        z.Foro = regole.parallelo({z.Sin, z.Des, z.TraveSin, z.TraveDes});
        z.Fin = regole.serie({{z.Inf, q.pu_lo}, {z.Sup, q.pu_hi}, {z.Foro, q.Fu}});
    } else {
        z.Ang = zona(q.ang_t(), q.ang_u());
        const double ang_inf = q.ang_u_hi ? 0 : z.Ang, ang_sup = q.ang_u_hi ? z.Ang : 0;
        z.ForoInf = regole.parallelo({z.SinInf, z.DesInf, z.TraveSinInf, z.TraveDesInf, ang_inf});
        z.ForoSup = regole.parallelo({z.SinSup, z.DesSup, z.TraveSinSup, z.TraveDesSup, ang_sup});
        z.Fin = regole.serie({{z.Inf, q.pu_lo}, {z.Sup, q.pu_hi}, {z.ForoInf, u_lo}, {z.ForoSup, u_hi}});
        z.TraveSin = regole.serie({{z.TraveSinInf, u_lo}, {z.TraveSinSup, u_hi}});
        z.TraveDes = regole.serie({{z.TraveDesInf, u_lo}, {z.TraveDesSup, u_hi}});
        z.Foro = regole.serie({{z.ForoInf, u_lo}, {z.ForoSup, u_hi}});
    }
    return z;
}

// ---- Axial: bands side by side along u, each a chain along t ----------------------------------

RigidezzeZona Assiale(const Contesto& k, const Quadro& q) {
    const auto zona = [&](double lungo, double largo) { return ZonaAssiale(k, q, lungo, largo); };
    // A rim beam carries the force with its own section: concrete h × w, or the encased profile.
    const auto trave = [&](const Sezione& s, double l) { return l > 0 ? k.E * s.A / l : 0.0; };
    RigidezzeZona z;
    z.Ini = zona(q.Lt, q.Lu);
    z.Inf = zona(q.Lt, q.pu_lo);
    z.Sup = zona(q.Lt, q.pu_hi);
    const int inf = q.lati_u[0], sup = q.lati_u[1];
    if (!q.a_L()) {
        z.Sin = zona(q.pt_lo, q.Fu);
        z.Des = zona(q.pt_hi, q.Fu);
        // The two beams along the force, each on its own (the report's table) and together.
        z.TraveInf = trave(k.SezioneTrave(inf, k.r.LarghezzaNetta[inf]), q.Ft);
        z.TraveSup = trave(k.SezioneTrave(sup, k.r.LarghezzaNetta[sup]), q.Ft);
        const double kb = z.TraveInf + z.TraveSup;
        z.Foro = SerieLineare({{kb, q.Ft}, {z.Sin, q.pt_lo}, {z.Des, q.pt_hi}});
        z.Fin = z.Inf + z.Sup + z.Foro;
        return z;
    }
    const double u_lo = q.vu, u_hi = q.Fu - q.vu;
    const double t_lo = q.vt, t_hi = q.Ft - q.vt;
    z.SinInf = zona(q.pt_lo, u_lo);
    z.SinSup = zona(q.pt_lo, u_hi);
    z.DesInf = zona(q.pt_hi, u_lo);
    z.DesSup = zona(q.pt_hi, u_hi);
    z.Ang = zona(q.ang_t(), q.ang_u());
    const auto parte = [&](int lato, bool alto_u, int alta_t, double l) {
        return trave(k.SezioneParte(q, lato, alto_u, alta_t, false), l);
    };
    z.TraveInfSin = parte(inf, false, 0, t_lo);
    z.TraveInfDes = parte(inf, false, 1, t_hi);
    z.TraveSupSin = parte(sup, true, 0, t_lo);
    z.TraveSupDes = parte(sup, true, 1, t_hi);
    // The pieces of beam b (0 lower, 1 upper) on side p of t (0 left, 1 right), and their lengths.
    const double travi[2][2] = {{z.TraveInfSin, z.TraveInfDes}, {z.TraveSupSin, z.TraveSupDes}};
    const double lunghezze[2] = {t_lo, t_hi};
    const int ua = q.ang_u_hi ? 1 : 0, ta = q.ang_t_hi ? 1 : 0;
    const int uo = 1 - ua, to = 1 - ta;
    // The sub-band of the corner: the corner, the slab beside it and the beam over the rest.
    const double slab_ang[2] = {ua ? z.SinSup : z.SinInf, ua ? z.DesSup : z.DesInf};
    const double con_angolo = SerieLineare({{z.Ang, q.ang_t()},
                                            {slab_ang[0], q.pt_lo},
                                            {slab_ang[1], q.pt_hi},
                                            {travi[ua][to], lunghezze[to]}});
    // The other sub-band: its beam over the whole opening, helped beside the corner by the part
    // of the other beam that borders it.
    const double slab_pieno[2] = {uo ? z.SinSup : z.SinInf, uo ? z.DesSup : z.DesInf};
    const double senza_angolo = SerieLineare({{slab_pieno[0], q.pt_lo},
                                              {slab_pieno[1], q.pt_hi},
                                              {travi[uo][to], lunghezze[to]},
                                              {travi[uo][ta] + travi[ua][ta], lunghezze[ta]}});
    (ua ? z.ForoSup : z.ForoInf) = con_angolo;
    (uo ? z.ForoSup : z.ForoInf) = senza_angolo;
    z.Fin = z.Inf + z.Sup + z.ForoInf + z.ForoSup;
    z.TraveInf = SerieLineare({{z.TraveInfSin, t_lo}, {z.TraveInfDes, t_hi}});
    z.TraveSup = SerieLineare({{z.TraveSupSin, t_lo}, {z.TraveSupDes, t_hi}});
    z.Foro = z.ForoInf + z.ForoSup;
    return z;
}

// Direction Y computed in the frame of direction X: back to its own names.
RigidezzeZona NomiDirezioneY(const RigidezzeZona& g) {
    RigidezzeZona z;
    z.Ini = g.Ini, z.Fin = g.Fin, z.Var = g.Var, z.Foro = g.Foro, z.Ang = g.Ang;
    z.Sin = g.Inf, z.Des = g.Sup, z.Inf = g.Sin, z.Sup = g.Des;
    z.InfSin = g.SinInf, z.InfDes = g.SinSup, z.SupSin = g.DesInf, z.SupDes = g.DesSup;
    z.ForoSin = g.ForoInf, z.ForoDes = g.ForoSup;
    z.TraveInf = g.TraveSin, z.TraveSup = g.TraveDes, z.TraveSin = g.TraveInf, z.TraveDes = g.TraveSup;
    z.TraveInfSin = g.TraveSinInf, z.TraveInfDes = g.TraveSinSup;
    z.TraveSupSin = g.TraveDesInf, z.TraveSupDes = g.TraveDesSup;
    z.TraveSinInf = g.TraveInfSin, z.TraveSinSup = g.TraveInfDes;
    z.TraveDesInf = g.TraveSupSin, z.TraveDesSup = g.TraveSupDes;
    return z;
}

std::string Numero(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    std::string s = buf;
    for (char& c : s) {
        if (c == '.') c = ',';
    }
    return s;
}

// The first input the stiffness cannot work with, as the user's message; empty when none.
std::string ControllaIngresso(const IngressoRigidezze& in) {
    const std::string testa = "Rigidezza del solaio non calcolata: ";
    const struct {
        double v;
        const char* nome;
        const char* positivo;  // the adjective agrees with the noun
    } positivi[] = {{in.Lx, "la luce del solaio in X", "positiva"},
                    {in.Ly, "la luce del solaio in Y", "positiva"},
                    {in.h, "l'altezza del solaio", "positiva"},
                    {in.s, "lo spessore della soletta", "positivo"},
                    {in.b0, "lo spessore della nervatura", "positivo"},
                    {in.i, "l'interasse dei travetti", "positivo"},
                    {in.Ecm, "il modulo elastico del calcestruzzo", "positivo"},
                    {in.GCls, "il modulo di taglio del calcestruzzo", "positivo"}};
    for (const auto& p : positivi) {
        if (!(p.v > 0) || !std::isfinite(p.v))
            return testa + p.nome + " deve essere " + p.positivo + " (" + Numero(p.v) + ").";
    }
    if (!(in.i > in.b0)) return testa + "l'interasse dei travetti deve superare lo spessore della nervatura.";
    if (!(in.h >= in.s)) return testa + "l'altezza del solaio non può essere minore dello spessore della soletta.";
    if (in.Acciaio && !(in.EAcciaio > 0)) return testa + "il modulo elastico dell'acciaio deve essere positivo.";
    if (!(in.PercentFe >= 0) || !std::isfinite(in.PercentFe)) {
        return testa + "la percentuale di armatura non può essere negativa (" + Numero(in.PercentFe) + ").";
    }
    if (in.TipoForo < 0 || in.TipoForo > 4) return testa + "forma del foro sconosciuta.";
    const struct {
        double v;
        const char* nome;
    } estensioni[] = {{in.Fx, "la luce del foro in X"},
                      {in.Fy, "la luce del foro in Y"},
                      {in.a, "il tratto di solaio a sinistra del foro"},
                      {in.d, "il tratto di solaio a destra del foro"},
                      {in.c, "il tratto di solaio sotto il foro"},
                      {in.e, "il tratto di solaio sopra il foro"}};
    for (const auto& p : estensioni) {
        if (!(p.v >= 0) || !std::isfinite(p.v)) return testa + p.nome + " ha estensione negativa (" + Numero(p.v) + " cm).";
    }
    if (in.TipoForo != 0) {
        if (!(in.vx >= 0 && in.vx <= in.Fx)) return testa + "il vertice del foro è fuori dal foro in X (" + Numero(in.vx) + " cm).";
        if (!(in.vy >= 0 && in.vy <= in.Fy)) return testa + "il vertice del foro è fuori dal foro in Y (" + Numero(in.vy) + " cm).";
    }
    static const char* const nomi[4] = {"sinistra", "destra", "inferiore", "superiore"};
    for (int l = 0; l < 4; ++l) {
        const TraveRigidezza& t = in.Travi[l];
        const double netta = t.DiBordo ? t.Base - t.BaseBordo : t.Base;
        if (!(t.Base >= 0) || !(netta >= 0) || !std::isfinite(netta)) {
            return testa + "la larghezza della trave di cerchiatura " + nomi[l] + " è negativa (" + Numero(netta) + " cm).";
        }
        if (in.Acciaio && !(t.AreaProf > 0 && t.JProfDebole > 0 && t.BProf > 0)) {
            return testa + "manca il profilo della trave di cerchiatura " + nomi[l] + ".";
        }
    }
    return {};
}

// To the nearest hundredth, halves to the even hundredth (the default rounding mode).
double Arrotonda001(double v) { return std::nearbyint(v * 100) / 100; }

}  // namespace

RigidezzeForo CalcolaRigidezzeForo(const IngressoRigidezze& in) {
    RigidezzeForo r;
    r.Errore = ControllaIngresso(in);
    if (!r.Errore.empty()) return r;

    const double Lx = in.Lx, Ly = in.Ly, h = in.h, s = in.s, b0 = in.b0, i = in.i;
    r.VolumeCalcestruzzo = s * Lx * Ly + (h - s) * b0 * Lx * (Ly / i);
    if (in.DoppiaNervatura) {
        r.VolumeCalcestruzzo += (h - s) * b0 * Ly * (Lx / i) - (h - s) * b0 * b0 * (Lx / i) * (Ly / i);
    }
    r.VolumeTotale = r.VolumeCalcestruzzo * (1 + (in.PercentFe / 100) * in.EAcciaio / in.Ecm);
    r.AltezzaEquivalenteSolaio = r.VolumeTotale / (Lx * Ly);
    r.n = in.EAcciaio / in.Ecm;
    r.PercentFe = in.PercentFe;
    for (int l = 0; l < 4; ++l) {
        const TraveRigidezza& t = in.Travi[l];
        r.LarghezzaNetta[l] = t.DiBordo ? t.Base - t.BaseBordo : t.Base;
        const double copri = (l == kTraveSin || l == kTraveDes) ? in.CopriProfilatiY : in.CopriProfilatiX;
        r.BaseInglobata[l] = Arrotonda001(t.BProf) + 2 * copri;
    }
    const double heq = r.AltezzaEquivalenteSolaio;
    if (!in.Effettivo) {
        r.JSolaioEqX = heq * Lx * Lx * Lx / 12;
        r.JSolaioEqY = heq * Ly * Ly * Ly / 12;
    }

    Contesto k{in, r, in.Ecm, in.GCls, heq};
    const double yc = 0.5 * (s * i * i + (h - s) * b0 * b0) / (s * i + (h - s) * b0);
    const double y1 = i - yc;
    k.Ju = (h * yc * yc * yc - (h - s) * std::pow(i - b0 - y1, 3) + s * y1 * y1 * y1) / 3;

    const Regole flessione{SerieFlessionale, ParalleloFlessionale, true};
    const Regole taglio{SerieLineare, ParalleloLineare, false};
    RigidezzeZona* uscite[2][3] = {{&r.FleX, &r.TagX, &r.AssX}, {&r.FleY, &r.TagY, &r.AssY}};
    const bool tipi[3] = {in.RigFle, in.RigTag, in.RigAss};
    for (int dir = 0; dir < 2; ++dir) {
        const Quadro q = QuadroDirezione(in, dir == 0);
        for (int tipo = 0; tipo < 3; ++tipo) {
            if (!tipi[tipo]) continue;
            RigidezzeZona z = tipo == 0 ? FlessioneTaglio(k, q, flessione)
                              : tipo == 1 ? FlessioneTaglio(k, q, taglio)
                                          : Assiale(k, q);
            if (!(z.Ini > 0) || !std::isfinite(z.Ini) || !std::isfinite(z.Fin)) {
                RigidezzeForo fallito;
                fallito.Errore = "Rigidezza del solaio non calcolata: la rigidezza iniziale del solaio è nulla.";
                return fallito;
            }
            z.Var = (z.Fin - z.Ini) / z.Ini;
            *uscite[dir][tipo] = dir == 0 ? z : NomiDirezioneY(z);
        }
    }
    r.Fle = in.RigFle, r.Tag = in.RigTag, r.Ass = in.RigAss;
    r.Valido = true;
    return r;
}

IngressoRigidezze IngressoRigidezzeForo(const DatiForo& d, const RisultatiForo& r, const MaterialiCalcolo& m,
                                        const StatoOpzioniModulo& opzioni) {
    IngressoRigidezze in;
    in.Lx = d.v(kForoLuceSolaioX), in.Ly = d.v(kForoLuceSolaioY);
    in.h = d.v(kForoAltezzaSolaio), in.s = d.v(kForoSpessoreSoletta);
    in.b0 = d.v(kForoSpessoreNervatura), in.i = d.v(kForoInterasseTravetti);
    in.Fx = d.v(kForoLuceForoX), in.Fy = d.v(kForoLuceForoY);
    in.a = r.XMinForo, in.d = r.DistanzaForoDes, in.c = r.YMinForo, in.e = r.DistanzaForoSup;
    in.vx = d.v(kForoDistXVertice), in.vy = d.v(kForoDistYVertice);
    in.TipoForo = d.TipoForo;
    in.Effettivo = d.MetodoRigidezza == 1;
    in.DoppiaNervatura = d.DoppiaNervatura != 0;
    in.Acciaio = d.MaterialeAcciaio == 1;
    in.CopriProfilatiX = d.v(kForoCopriProfilatiX), in.CopriProfilatiY = d.v(kForoCopriProfilatiY);
    const struct {
        const TraveForo& trave;
        int bordo;
    } travi[4] = {{r.Sin, kForoBaseTraveBordoSin},
                  {r.Des, kForoBaseTraveBordoDes},
                  {r.Inf, kForoBaseTraveBordoInf},
                  {r.Sup, kForoBaseTraveBordoSup}};
    for (int l = 0; l < 4; ++l) {
        const TraveForo& t = travi[l].trave;
        TraveRigidezza& out = in.Travi[l];
        out.Base = t.Base;
        out.DiBordo = t.DiBordo;
        out.BaseBordo = d.v(travi[l].bordo);
        out.BProf = t.Profilo.Base;
        out.AreaProf = t.Profilo.AreaProfilo;
        out.JProfDebole = t.Profilo.MomentoInerziaZ;
    }
    in.RigFle = d.RigFle != 0, in.RigTag = d.RigTag != 0, in.RigAss = d.RigAss != 0;
    in.Ecm = m.Ecm, in.GCls = m.GCls, in.EAcciaio = m.EAcciaio;
    in.PercentFe = opzioni.PercentFe;
    return in;
}

RigidezzeForo CalcolaRigidezze(const DatiForo& d, const RisultatiForo& r, const MaterialiCalcolo& m,
                               const StatoOpzioniModulo& opzioni) {
    return CalcolaRigidezzeForo(IngressoRigidezzeForo(d, r, m, opzioni));
}

}  // namespace dunor
