#include "tests/modules/retaining_wall/report/risultati_prova_support.h"

namespace dunor::test {

RisultatiRelazioneProva RisultatiMinimiRelazione() {
    RisultatiRelazioneProva x;
    RisultatiMuro& r = x.Risultati;
    r.Riuscito = true;
    ArrayComb uno{};
    uno.fill(1);
    r.MomentiParamentoComb = r.NormaliParamentoComb = r.TagliParamentoComb = ArraySezioniComb(11, uno);
    r.MomentiParamento = r.NormaliParamento = r.TagliParamento = std::vector<double>(11, 1);
    r.AzioneVerticaleFond.fill(1000);
    r.BaseRidotta.fill(100);
    r.CaricoLimite.fill(1);
    r.CompressioneBase.fill(1);
    r.CoeffRibaltamento.fill(2);
    r.CoeffScorrimento.fill(2);
    r.CoeffSchiacciamentoParamento.fill(2);
    r.TensioneLimiteCls = 10, r.TensioneTangLimite = 1;
    r.TensioneProgettoFerro = 3913;
    for (CondizionePendio& c : x.Pendio.Condizioni) {
        c.Calcolata = true;
        c.FsMin = 1.5;
        c.NodoCritico = 1;
        c.GrigliaCritica = 1;
        c.Griglia1.NodiH = c.Griglia1.NodiV = 1;
        NodoPendio n;
        n.Valido = true;
        n.Fs = 1.5;
        c.Griglia1.Nodi = {n};
        c.NumStrisceCritico = 1;
        c.Strisce.resize(2);
        c.Strisce[1].Strato = 1;
    }
    x.Pendio.PendioVerificato = true;
    r.Cedimenti.Calcolato = true;
    r.Cedimenti.StratiCedimento.resize(1);
    r.MomentiParamentoSLE = r.NormaliParamentoSLE = std::vector<double>(5, 1);
    x.Fessure.DiametroMax.fill(12);
    x.Fessure.PassoMax.fill(200);
    x.Fessure.Diametro.fill(12);
    x.Fessure.Passo.fill(20);
    return x;
}

}  // namespace dunor::test
