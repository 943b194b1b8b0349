#include "modules/sections/checks/verifica_ta.h"

#include <algorithm>
#include <cmath>

namespace dunor::sez {

namespace {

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
    double prec = 0;
    double toll = d.Tolleranza > 0 ? d.Tolleranza : 0.001;
    for (int passo = 1;; ++passo) {
        g.parte = ciclo && passo > 1 ? &parte : nullptr;
        e.proprieta = GeoMasseCA(g);
        if (!e.proprieta.valida) return fallita(e.proprieta.messaggio.empty() ? kMsgSezioneDegenere : e.proprieta.messaggio);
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
        if (!parte.valida) return fallita(parte.messaggio.empty() ? kMsgSezioneDegenere : parte.messaggio);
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
