#include "common/plinto/analysis/plinto_analisi.h"

#include <algorithm>

#include "common/materials/materiali.h"
#include "common/soil/fattori_terreno.h"
#include "common/plinto/analysis/plinto_combinazioni.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_portanza.h"
#include "common/plinto/analysis/plinto_pressioni.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

const char kNonEseguibile[] = "Il calcolo non può essere eseguito.\r\n";

RisultatiPlinto Fallito(std::string messaggio) {
    RisultatiPlinto r;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

RisultatiPlinto AnalisiPlinto(const DatiPlinto& d, const MaterialiCalcolo& m, const OpzioniPlinto& o) {
    if (!(d.FiTerreno >= 0 && d.FiTerreno <= 50))
        return Fallito("Angolo di attrito interno=" + rt::number_text(d.FiTerreno) + ": Valore non ammesso.");
    // A footing without sides or height has no base to press on nor a section to design; a
    // blinding cannot be thinner or narrower than nothing.
    const struct {
        const char* nome;
        double valore;
        bool ammesso;
    } misure[] = {
        {"Larghezza plinto (dir. X)", d.LarghezzaPlinto, d.LarghezzaPlinto > 0},
        {"Profondità plinto (dir. Y)", d.ProfonditaPlinto, d.ProfonditaPlinto > 0},
        {"Altezza plinto", d.AltezzaPlinto, d.AltezzaPlinto > 0},
        {"Altezza magrone", d.AltezzaMagrone, d.AltezzaMagrone >= 0},
        {"Sporgenza magrone", d.SporgenzaMagrone, d.SporgenzaMagrone >= 0},
    };
    for (const auto& k : misure)
        if (!k.ammesso) return Fallito(std::string(k.nome) + "=" + rt::number_text(k.valore) + ": Valore non ammesso.");
    if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo); !e.empty()) return Fallito(e);

    RisultatiPlinto r;
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    r.Calcolo = CopiaPlinto(d, g, m);
    const PlintoCalcolo& p = r.Calcolo;
    r.Combinazioni = CombinazioniDelPlinto(p, o.Psi1, o.Psi2);
    r.Risultante = RisultanteDelPlinto(p, r.Combinazioni.Nd);
    if (auto no = ControllaRisultante(p, r.Combinazioni, r.Risultante); !no.empty()) return Fallito(no);
    const RisultantePlinto& ris = r.Risultante;

    if (!p.UsaCaricoLimite) {
        if (p.MetodoCalcolo != 1 && !(p.CoeffSicurezza > 0))
            return Fallito("Coeff. di sicurezza=" + rt::number_text(p.CoeffSicurezza) + ": Valore non ammesso.");
        std::string no;
        try {
            r.Portanza = CapacitaPortante(p.Terreno, ris.BEfficace, ris.LEfficace, ris.N, ris.H, ris.Theta,
                                          o.CartellaProgramma, no);
        } catch (const ErroreTabellaTerreno& e) {
            return Fallito(std::string(kNonEseguibile) + "Tabella del terreno non leggibile (" + e.detail() + ").");
        }
        if (!no.empty()) return Fallito(no);
    }

    std::string no;
    if (!PressioniDelPlinto(ris.N, ris.eXm, ris.eYm, p.Lmx, p.Lmy, r.Pressioni, no)) return Fallito(no);

    if (p.MetodoCalcolo == 1) {
        r.GammaR = o.GammaR;
        r.Ed = ris.N / (ris.BEfficace * ris.LEfficace);
        r.Rd = r.Portanza.QLimite / r.GammaR;
        r.VerificaSL = r.Ed <= r.Rd;
        r.TensioneRifTerreno = r.Ed;
    } else {
        r.TensioneRifTerreno = p.UsaCaricoLimite ? p.CaricoLimite : r.Portanza.QLimite / p.CoeffSicurezza;
        r.VerificaTA = r.Pressioni.Massima <= r.TensioneRifTerreno;
    }

    // The footing's own design and the checks of its bars. The weight on the footing's
    // underside is that of the footing and the soil over it: the blinding lies below.
    IngressoProgettoPlinto in;
    in.MetodoCalcolo = p.MetodoCalcolo;
    in.Lx = p.Lx;
    in.Ly = p.Ly;
    in.H = p.H;
    in.AltezzaRisega = d.AltezzaRisega;
    in.Copriferro = d.Copriferro;
    in.ax = d.LarghezzaPilastro;
    in.ay = d.ProfonditaPilastro;
    in.ex0 = p.EccX;
    in.ey0 = p.EccY;
    in.CordoloXp = g.CordoloDes;
    in.CordoloXm = g.CordoloSin;
    in.CordoloYp = g.CordoloAlto;
    in.CordoloYm = g.CordoloBasso;
    in.N = r.Combinazioni.Nd;
    in.Mx = p.MxD.Totale() * 100;
    in.My = p.MyD.Totale() * 100;
    in.Hx = p.FxD.Totale();
    in.Hy = p.FyD.Totale();
    const double magrone = p.Lmx * p.Lmy * p.AltezzaMagrone * kPesoSpecMagrone / 1e6;
    in.PesoSopra = std::max(0.0, p.PesoPlinto - magrone) * p.GammaPesoPlinto + p.PesoTerrenoD;
    in.SigmaC = p.SigmaCRidotta;
    in.SigmaS = p.SigmaFeRidotta;
    in.CoeffOmog = d.CoeffOmog;
    in.TauC0 = d.TauC0;
    in.SigSLim = m.SigSLim;
    in.FiMinPrinc = o.FiMinPrinc;
    in.FiMinStaf = o.FiMinStaf;
    in.AncorUncino = o.AncorUncino;
    r.MaterialiProgetto = m;
    r.Progetto = ProgettaPlinto(in);
    if (r.Progetto.Riuscito) {
        r.Verifiche = VerificaPlinto(IngressoVerificheDa(d, r), m);
    }
    r.Riuscito = true;
    return r;
}

IngressoVerifichePlinto IngressoVerificheDa(const DatiPlinto& d, const RisultatiPlinto& r) {
    const ProgettoPlinto& pr = r.Progetto;
    IngressoVerifichePlinto v;
    v.MetodoCalcolo = r.Calcolo.MetodoCalcolo;
    v.Lx = r.Calcolo.Lx;
    v.Ly = r.Calcolo.Ly;
    v.H = r.Calcolo.H;
    v.Copriferro = d.Copriferro;
    v.ax = d.LarghezzaPilastro;
    v.ay = d.ProfonditaPilastro;
    v.Cordolo = d.CordoloReggiCassero;
    v.N = r.Combinazioni.Nd;
    v.ForzaPunzonamento = pr.ForzaPunzonamento;
    v.PerimetroPunzonamento = pr.PerimetroPunzonamento;
    v.MomentoMaxX = pr.MomentoMaxX;
    v.MomentoMaxY = pr.MomentoMaxY;
    v.TaglioMaxX = pr.TaglioMaxX;
    v.TaglioMaxY = pr.TaglioMaxY;
    v.CoeffRara = r.Combinazioni.CoeffRara;
    v.CoeffFrequente = r.Combinazioni.CoeffFrequente;
    v.CoeffQP = r.Combinazioni.CoeffQP;
    v.AreaFerriX = pr.AreaFerriX;
    v.AreaFerriY = pr.AreaFerriY;
    v.AreaFerriRichX = pr.AreaFerriRichX;
    v.AreaFerriRichY = pr.AreaFerriRichY;
    v.AreaPiegatiTaglioX = pr.AreaPiegatiTaglioX;
    v.AreaPiegatiTaglioY = pr.AreaPiegatiTaglioY;
    v.PiegatiTaglioX = pr.PiegatiTaglioX;
    v.PiegatiTaglioY = pr.PiegatiTaglioY;
    return v;
}

}  // namespace dunor
