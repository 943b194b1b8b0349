#include "modules/sections/analysis/verifica_ta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor::sez {

namespace {

// The reacting section of a pass as the compressed side of the outline (clipped by the neutral
// axis) plus every bar n times, by Green's theorem: the clipped outline may hold edges lying on
// the axis in both directions (a hollow section cut across its hole), which an ear-cutting
// triangulation cannot take but the boundary integrals add up exactly.
ProprietaOmogenee ReagenteDaContorno(const Contorno& c, const Retta& tesa, const std::vector<FerroSezione>& ferri,
                                     double n, const ProprietaOmogenee& intera) {
    Contorno k;
    const size_t m = c.size();
    for (size_t i = 0; i < m; ++i) {
        const Punto P = c[i], Q = c[(i + 1) % m];
        const double sp = tesa.valore(P), sq = tesa.valore(Q);
        if (sp <= 0) k.push_back(P);
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
            const double t = sp / (sp - sq);
            k.push_back({P.x + t * (Q.x - P.x), P.y + t * (Q.y - P.y)});
        }
    }
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    for (size_t i = 0; i < k.size(); ++i) {
        const Punto P = k[i], Q = k[(i + 1) % k.size()];
        const double f = P.x * Q.y - Q.x * P.y;
        A += f / 2;
        Sx += (P.y + Q.y) * f / 6;
        Sy += (P.x + Q.x) * f / 6;
        Ixx += (P.y * P.y + P.y * Q.y + Q.y * Q.y) * f / 12;
        Iyy += (P.x * P.x + P.x * Q.x + Q.x * Q.x) * f / 12;
        Ixy += (P.x * Q.y + 2 * P.x * P.y + 2 * Q.x * Q.y + Q.x * P.y) * f / 24;
    }
    if (A < 0) A = -A, Sx = -Sx, Sy = -Sy, Ixx = -Ixx, Iyy = -Iyy, Ixy = -Ixy;
    for (const FerroSezione& f : ferri) {
        const double r = f.diametro / 20.0, a = n * std::numbers::pi * r * r, j = n * std::numbers::pi * r * r * r * r / 4;
        A += a, Sx += a * f.y, Sy += a * f.x;
        Ixx += a * f.y * f.y + j, Iyy += a * f.x * f.x + j, Ixy += a * f.x * f.y;
    }
    ProprietaOmogenee p = intera;
    p.valida = false;
    if (!(A > 0)) return p;
    p.Area = A;
    p.XBaricentro = Sy / A, p.YBaricentro = Sx / A;
    const double ix = Ixx - A * p.YBaricentro * p.YBaricentro, iy = Iyy - A * p.XBaricentro * p.XBaricentro;
    const double ixy = Ixy - A * p.XBaricentro * p.YBaricentro;
    p.InerziaX = ix, p.InerziaY = iy, p.MomentoCentrifugoBaric = ixy;
    const double a2 = std::abs(ix - iy) < 1e-12 * (ix + iy) ? (std::abs(ixy) < 1e-12 * (ix + iy) ? 0 : (ixy > 0 ? -1 : 1) * std::numbers::pi / 2)
                                                            : std::atan(-2 * ixy / (ix - iy));
    const double al = a2 / 2, ca = std::cos(al), sa = std::sin(al);
    p.AngoloAssePrinc = al, p.AngoloAsseEta = al + std::numbers::pi / 2;
    p.InerziaXi = ix * ca * ca + iy * sa * sa - 2 * ixy * sa * ca;
    p.InerziaEta = ix * sa * sa + iy * ca * ca + 2 * ixy * sa * ca;
    if (!(p.InerziaXi > 0) || !(p.InerziaEta > 0)) return p;
    p.RaggioXi = std::sqrt(p.InerziaXi / A), p.RaggioEta = std::sqrt(p.InerziaEta / A);
    p.ParteTolta = true;
    p.valida = std::isfinite(p.XBaricentro) && std::isfinite(p.YBaricentro);
    return p;
}

EsitoVerificaTA fallita(std::string m) {
    EsitoVerificaTA e;
    e.messaggi.push_back(std::move(m));
    return e;
}

}  // namespace

EsitoVerificaTA VerificaTA(const DatiVerificaTA& d) {
    const bool tagtor = d.TipoVerifica == "TA_TagTor";
    const bool con_taglio = tagtor || d.TipoVerifica == "TA_FlesTag";
    DatiGeoMasseCA g;
    g.contorno = d.contorno;
    g.ferri = d.ferri;
    g.CoeffOmog = d.CoeffOmog;
    g.EscludiFerri = d.EscludiFerri;
    g.Parziale = d.Parziale;
    g.corsa = NuovaCorsa();
    const bool ciclo = !d.EscludiFerri && d.Parziale && d.Materiale == "Calcestruzzo";
    EsitoVerificaTA e;
    if (d.Parziale && d.EscludiFerri && d.Materiale == "Calcestruzzo") {
        // A plain concrete section taken as cracked has no stresses: properties only.
        e.proprieta = GeoMasseCA(g);
        if (!e.proprieta.valida) return fallita(e.proprieta.messaggio);
        e.valido = true;
        return e;
    }
    ProprietaParte parte;
    ProprietaOmogenee intera;
    Retta asse_prec;
    double prec = 0;
    double toll = d.Tolleranza > 0 ? d.Tolleranza : 0.001;
    for (int passo = 1;; ++passo) {
        g.parte = ciclo && passo > 1 && parte.valida ? &parte : nullptr;
        if (ciclo && passo > 1) {
            e.proprieta = parte.valida ? GeoMasseCA(g) : ProprietaOmogenee{};
            if (!e.proprieta.valida) e.proprieta = ReagenteDaContorno(d.contorno, asse_prec, d.ferri, d.CoeffOmog, intera);
            if (!e.proprieta.valida) return fallita(kMsgSezioneDegenere);
        } else {
            e.proprieta = GeoMasseCA(g);
            if (!e.proprieta.valida) return fallita(e.proprieta.messaggio.empty() ? kMsgSezioneDegenere : e.proprieta.messaggio);
        }
        if (passo == 1) intera = e.proprieta;
        const ProprietaOmogenee& p = e.proprieta;
        // From the outline's centroid to this pass's reacting centroid.
        const double Mx = d.Mx + d.N * (p.YBaricentroSez - p.YBaricentro) / 100;
        const double My = d.My + d.N * (p.XBaricentro - p.XBaricentroSez) / 100;
        e.tensioni = VerificaFlessione(d.contorno, d.ferri, d.EscludiFerri, d.CoeffOmog, p, d.N, Mx, My);
        if (!e.tensioni.valida) return fallita(e.tensioni.messaggio);
        e.NumCicli = passo;
        if (!ciclo) {
            e.convergente = true;
            break;
        }
        const double prof = e.tensioni.AsseNeutro ? e.tensioni.ProfAsseNeutro : 0;
        if (passo > 1 && std::abs(prof - prec) < toll) {
            e.convergente = true;
            break;
        }
        if (passo >= std::max(2, d.CicliMassimi)) {
            EsitoVerificaTA nc;
            nc.NumCicli = passo;
            nc.messaggi.push_back(kMsgNonConvergente);
            return nc;
        }
        if (passo > 50) toll = std::max(toll, 0.01);
        prec = prof;
        // The tensioned concrete beyond the neutral axis, cut from the whole outline.
        const Contorno tesa = e.tensioni.AsseNeutro ? ParteOltreRetta(d.contorno, e.tensioni.tensione) : Contorno{};
        parte = GeoSezNonReag(tesa, p.YBaricentroSez, g.corsa);
        asse_prec = e.tensioni.tensione;
        if (!e.tensioni.AsseNeutro) parte.valida = true;  // nothing cut off

    }
    if (tagtor) {
        // Shear and torsion only: the neutral axis is kept, every stress is 0.
        const TensioniFlessione& t = e.tensioni;
        TensioniFlessione z;
        z.valida = true;
        z.ProfAsseNeutro = t.ProfAsseNeutro;
        z.AsseNeutro = t.AsseNeutro;
        z.ParteTesa = t.ParteTesa;
        z.tensione = t.tensione;
        z.TensioneVertice.assign(t.TensioneVertice.size(), 0.0);
        z.TensioneFerro.assign(t.TensioneFerro.size(), 0.0);
        e.tensioni = z;
    }
    const bool taglio_si = con_taglio || (d.Materiale != "Calcestruzzo");
    if (taglio_si && d.taglio) {
        DatiTaglioTA t = *d.taglio;
        t.Materiale = d.Materiale;
        t.ParteTesa = e.tensioni.ParteTesa;
        t.contorno = CopiaOraria(d.contorno);
        t.ferri = d.ferri;
        t.CoeffOmog = d.CoeffOmog;
        t.EscludiFerri = d.EscludiFerri;
        t.YBaricentro = e.proprieta.YBaricentro;
        t.InerziaX = e.proprieta.InerziaX;
        t.SigmaMax = e.tensioni.SigmaMax;
        t.DistanzaAsseNeutro = e.tensioni.ProfAsseNeutro;
        t.ParzialeAttivo = d.Parziale;
        e.taglio = VerificaTaglio(t);
        for (const auto& m : e.taglio->messaggi) e.messaggi.push_back(m);
    }
    e.valido = true;
    return e;
}

}  // namespace dunor::sez
