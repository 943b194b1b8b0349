#include "modules/retaining_wall/analysis/combinazioni_muro.h"

#include <cstddef>

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class A>
void Copia(const A& da, ArrayComb& a) {
    a.fill(0);
    for (std::size_t k = 0; k < da.size() && k < a.size(); ++k) a[k] = da[k];
}

// A seismic share: no value for the static combinations.
template <class A>
void CopiaSismica(const A& da, ArrayCombOpz& a, bool (*solo_sismica)(int)) {
    a.fill(std::nullopt);
    for (std::size_t k = 0; k < da.size() && k < a.size(); ++k)
        if (!solo_sismica(static_cast<int>(k))) a[k] = da[k];
}

void Sezioni(const TabellaSezioni& t, ArraySezioniComb& a) {
    a.assign(t.size(), ArrayComb{});
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t k = 0; k < t[i].size(); ++k) a[i][k] = t[i][k];
}

}  // namespace

bool CombinazioniMuro(RisultatiMuro& r) {
    CalcoloMuro& c = r.Calcolo;
    ContestoCombinazioni x;
    x.AngoloParamento = r.AngoloParamento;
    x.InclinazioneBase = r.InclinazioneBase;
    x.QuotaBaseInclinata = r.QuotaBaseInclinata;
    for (std::size_t i = 0; i < x.AttritoFondazioneCalcolo.size(); ++i)
        x.AttritoFondazioneCalcolo[i] = r.AttritoFondazioneCalcolo[i];
    x.QuotaSpintaPassiva = r.QuotaSpintaPassiva;
    x.SpintaPassivaIdeale = r.SpintaPassivaIdeale;
    const RisultatiCombinazioniSL s =
        CombinazioniSL(c.Muro, x, SpintaCuneoCombinazioni(
            c, {r.Pesi.PesiTerreno[0], r.Pesi.BracciPesiTerreno[0], r.Pesi.QuotePesiTerreno[0]}, &r.Pesi));
    if (!s.Riuscito) {
        r.Riuscito = false;
        r.Messaggio = s.Messaggio;
        return false;
    }
    r.Combinazioni = s;

    Copia(s.SpintaTerreno, r.SpintaTerreno);
    Copia(s.SpintaSovraccarico, r.SpintaSovraccarico);
    Copia(s.SpintaIdrostatica, r.SpintaIdrostatica);
    r.SpintaCoesione.fill(std::nullopt);
    for (int k = 0; k < kNumCombStelo; ++k) r.SpintaCoesione[u(k)] = s.SpintaCoesione[u(k)];
    CopiaSismica(s.SpintaIdrodinamica, r.SpintaIdrodinamica, SoloSismicaStelo);
    CopiaSismica(s.ForzaInerziaComb, r.ForzaInerziaComb, SoloSismicaStelo);
    CopiaSismica(s.InerziaMuroComb, r.InerziaMuroComb, SoloSismicaStelo);
    CopiaSismica(s.InerziaTerrenoComb, r.InerziaTerrenoComb, SoloSismicaStelo);
    Copia(s.PesoParamentoComb, r.PesoParamentoComb);
    Copia(s.PesoTerrenoParamentoComb, r.PesoTerrenoParamentoComb);
    Copia(s.ReazioneTestaCantina, r.ReazioneTestaCantina);

    Copia(s.SpintaTerrenoIdeale, r.SpintaTerrenoIdeale);
    Copia(s.SpintaSovraccaricoIdeale, r.SpintaSovraccaricoIdeale);
    Copia(s.SpintaCoesioneIdeale, r.SpintaCoesioneIdeale);
    Copia(s.SpintaIdrostaticaIdeale, r.SpintaIdrostaticaIdeale);
    CopiaSismica(s.SpintaIdrodinamicaIdeale, r.SpintaIdrodinamicaIdeale, SoloSismicaFondazione);
    CopiaSismica(s.InerziaMuroIdeale, r.InerziaMuroIdeale, SoloSismicaFondazione);
    CopiaSismica(s.InerziaTerrenoIdeale, r.InerziaTerrenoIdeale, SoloSismicaFondazione);
    CopiaSismica(s.InerziaSovraccaricoIdeale, r.InerziaSovraccaricoIdeale, SoloSismicaFondazione);
    CopiaSismica(s.InerziaIdeale, r.InerziaIdeale, SoloSismicaFondazione);
    Copia(s.PesoMuroComb, r.PesoMuroComb);
    Copia(s.PesoTerrenoComb, r.PesoTerrenoComb);
    Copia(s.PesoSovraccaricoComb, r.PesoSovraccaricoComb);
    Copia(s.ReazioneTestaCantinaIdeale, r.ReazioneTestaCantinaIdeale);
    Copia(s.NormaleBaseComb, r.NormaleBaseComb);
    Copia(s.TaglioBaseComb, r.TaglioBaseComb);
    Copia(s.MomentoBaseComb, r.MomentoBaseComb);
    Copia(s.ForzaDenteComb, r.ForzaDenteComb);

    Copia(s.MomentoStabilizzante, r.MomentoStabilizzante);
    Copia(s.MomentoRibaltante, r.MomentoRibaltante);
    Copia(s.ResistenzaScorrimento, r.ResistenzaScorrimento);
    Copia(s.AzioneScorrimento, r.AzioneScorrimento);
    r.CoeffRibaltamento.fill(0);
    r.CoeffScorrimento.fill(0);
    for (int k : {3, 5, 7}) {
        const std::size_t i = u(k);
        r.RibaltamentoNonApplicabile[i] = !s.CoeffRibaltamento[i].has_value();
        r.ScorrimentoNonApplicabile[i] = !s.CoeffScorrimento[i].has_value();
        r.CoeffRibaltamento[i] = s.CoeffRibaltamento[i].value_or(0);
        r.CoeffScorrimento[i] = s.CoeffScorrimento[i].value_or(0);
    }

    r.MomentiParamento.assign(s.MomentiParamento.begin(), s.MomentiParamento.end());
    r.NormaliParamento.assign(s.NormaliParamento.begin(), s.NormaliParamento.end());
    r.TagliParamento.assign(s.TagliParamento.begin(), s.TagliParamento.end());
    Sezioni(s.MomentiParamentoComb, r.MomentiParamentoComb);
    Sezioni(s.NormaliParamentoComb, r.NormaliParamentoComb);
    Sezioni(s.TagliParamentoComb, r.TagliParamentoComb);
    r.MomentoPiede = s.MomentoPiede;
    r.NormalePiede = s.NormalePiede;
    r.TaglioPiede = s.TaglioPiede;

    r.ForzaDente = s.ForzaDente;
    r.NormaleBaseSLE = s.NormaleBaseSLE;
    r.MomentoBaseSLE = s.MomentoBaseSLE;
    r.MomentoBaseProgetto = s.MomentoBaseProgetto;
    r.NormaleBaseProgetto = s.NormaleBaseProgetto;
    r.TaglioBaseProgetto = s.TaglioBaseProgetto;
    return true;
}

void CapacitaPortanteMuro(RisultatiMuro& r) {
    r.CapacitaPortante = CalcolaCapacitaPortanteSL(r.Calcolo.Muro, r.Combinazioni, r.InclinazioneBase);
    for (int k = 1; k <= 7; ++k) {
        const std::size_t i = u(k);
        const CaricoLimiteComb& q = r.CapacitaPortante.Comb[i];
        r.BaseRidotta[i] = q.BaseRidotta;
        r.FattoreNq[i] = q.N.Nq;
        r.FattoreNc[i] = q.N.Nc;
        r.FattoreNg[i] = q.N.Ng;
        r.FattoreSq[i] = q.S.q, r.FattoreSc[i] = q.S.c, r.FattoreSg[i] = q.S.g;
        r.FattoreDq[i] = q.D.q, r.FattoreDc[i] = q.D.c, r.FattoreDg[i] = q.D.g;
        r.FattoreIq[i] = q.I.q, r.FattoreIc[i] = q.I.c, r.FattoreIg[i] = q.I.g;
        r.FattoreBq[i] = q.B.q, r.FattoreBc[i] = q.B.c, r.FattoreBg[i] = q.B.g;
        r.FattoreGq[i] = q.G.q, r.FattoreGc[i] = q.G.c, r.FattoreGg[i] = q.G.g;
        r.FattoreZq[i] = q.Z.q, r.FattoreZc[i] = q.Z.c, r.FattoreZg[i] = q.Z.g;
        r.FattoreNcU[i] = q.NcU, r.FattoreNqU[i] = q.NqU;
        r.FattoreSqU[i] = q.SqU, r.FattoreScU[i] = q.ScU;
        r.FattoreDqU[i] = q.DqU, r.FattoreDcU[i] = q.DcU;
        r.FattoreIqU[i] = q.IqU, r.FattoreIcU[i] = q.IcU;
        r.FattoreBqU[i] = q.BqU, r.FattoreBcU[i] = q.BcU;
        r.FattoreGqU[i] = q.GqU, r.FattoreGcU[i] = q.GcU;
        r.CaricoLimite[i] = q.CaricoLimite;
        r.AzioneVerticaleFond[i] = r.NormaleBaseComb[i];
    }
}

void CedimentoMuro(RisultatiMuro& r) {
    r.Cedimenti = Cedimento(DatiCedimentoMuro(r.Calcolo.Muro, r.NormaleBaseSLE));
    r.CedimentoTotale = r.Cedimenti.CedimentoTotale;
    r.NumSottostrati = r.Cedimenti.NumSottostrati;
}

}  // namespace dunor
