// The steel block of the section report from the steel member check.
#include "modules/sections/report/relazione_da_acciaio.h"

namespace dunor::relazione_sezione {

RisultatiAcciaioRelazione RelazioneDaAcciaio(const acciaio::DatiVerStabilita& dati, const acciaio::RisultatiVerStabilita& r,
                                             const std::string& NumFori, const std::string& FiFori) {
    RisultatiAcciaioRelazione a;
    if (r.Esito != acciaio::EsitoVerStabilita::Eseguita) return a;
    a.Calcolati = true;
    a.LunghezzeMancanti = r.LunghezzeMancanti;
    const acciaio::RisultatiClasseSez& c = r.Classe;
    const acciaio::RisultatiResistenze& s = r.Resistenze;
    a.ClasseSezN = c.ClasseSezN;
    a.ClasseSezM = c.ClasseSezM;
    a.ClasseSezMN = c.ClasseSezMN;
    a.ClasseSezione = c.ClasseSezione;
    a.Epsilon = c.Epsilon;
    a.GammaM0 = dati.GammaM0;
    a.GammaM1 = dati.GammaM1;
    a.GammaM2 = dati.GammaM2;
    a.SforzoNormaleEd = r.SforzoNormaleEd;
    // The effective section is the check's input: printed only for a class 4 section.
    if (c.ClasseSezione == 4) {
        a.AreaEffN = dati.AreaEffN;
        a.WeffY = dati.WeffY;
        a.WeffZ = dati.WeffZ;
    }
    a.NcRd = s.NcRd;
    a.NtRd = s.NtRd;
    a.NplRd = s.NplRd;
    a.NuRd = s.NuRd;
    a.McRd = s.McRd;
    a.MNyRd = s.MNyRd;
    a.MNzRd = s.MNzRd;
    a.AreaTaglio = r.Costanti.AreaTaglio;
    a.VcRd = s.VcRd;
    a.VcRdRid = s.VcRdRid;
    a.WResY = r.ModuloResistenteY;
    a.WResZ = r.ModuloResistenteZ;
    a.ForiNonTrascurabili = s.ForiDeterminanti;
    a.RiduzioneTaglio = s.RiduzioneTaglio;
    a.PresenzaFori = dati.PresenzaFori ? 1 : 0;
    a.NumFori = NumFori;
    a.FiFori = FiFori;
    a.TermineMyBiax = s.TermineMyNM;
    a.TermineMzBiax = s.TermineMzNM;
    a.SommaBiax = s.VerificaNMClasse12;
    a.TermineNElastica = s.TermineNClasse3;
    a.TermineMyElastica = s.TermineMyClasse3;
    a.TermineMzElastica = s.TermineMzClasse3;
    a.SommaElastica = s.VerificaNMClasse3;
    a.TermineNEfficace = s.TermineNClasse4;
    a.TermineMyEfficace = s.TermineMyClasse4;
    a.TermineMzEfficace = s.TermineMzClasse4;
    a.SommaEfficace = s.VerificaNMClasse4;
    a.Loy = r.Loy;
    a.Loz = r.Loz;
    a.LambdaY = r.LambdaRelY;
    a.LambdaZ = r.LambdaRelZ;
    a.NcrY = r.NcrYFless;
    a.NcrZ = r.NcrZFless;
    a.ChiY = r.ChiY;
    a.ChiZ = r.ChiZ;
    a.NbRd = r.NbRd;
    a.LambdaLT = r.LambdaRelLT;
    a.ChiLT = r.ChiLT;
    a.Mcr = r.Mcr;
    a.MbRd = r.MbRd;
    a.StabilitaVerificabile = r.VerificaStabilitaEseguita;
    a.MetodoStabilita = r.MetodoStabilita;
    a.MyeqEd = r.MyeqEd;
    a.MzeqEd = r.MzeqEd;
    a.TermineNStab = r.TermineNStab;
    a.TermineMyStab = r.TermineMyStab;
    a.TermineMyLTStab = r.TermineMyLTStab;
    a.TermineMzStab = r.TermineMzStab;
    a.TermineNStabB1 = r.TermineNB1;
    a.TermineMyStabB1 = r.TermineMyB1;
    a.TermineMzStabB1 = r.TermineMzB1;
    a.TermineNStabB2 = r.TermineNB2;
    a.TermineMyStabB2 = r.TermineMyB2;
    a.TermineMzStabB2 = r.TermineMzB2;
    a.MontantiAppoggio = dati.MontantiAppoggio ? 1 : 0;
    a.IrrigiditoriLong = dati.IrrigiditoriLong ? 1 : 0;
    a.MInerziaIrrig = dati.MInerziaIrrig;
    a.DistMontanti = dati.DistMontanti;
    a.AltezzaAnima = s.AltezzaAnima;
    a.Eta = s.Eta;
    a.KTau = s.KTau;
    a.LambdaW = s.LambdaW;
    a.ChiW = s.ChiW;
    a.VbRd = s.VbRd;
    a.InerziaIrrigTrasv = s.InerziaIrrigTrasv;
    return a;
}

void RiempiRelazioneAcciaio(DatiRelazioneSezione& d, const acciaio::DatiVerStabilita& dati,
                            const acciaio::RisultatiVerStabilita& r, const std::string& NumFori,
                            const std::string& FiFori) {
    d.Acciaio = RelazioneDaAcciaio(dati, r, NumFori, FiFori);
    if (!d.Acciaio.Calcolati) return;
    // An I turned on its side bends about its other axis: the report compares the moments the
    // check took with the resistances it computed.
    d.MomentoYEd = r.MomentoYEd;
    d.MomentoZEd = r.MomentoZEd;
    d.WelY = r.Costanti.WelY;
    d.WelZ = r.Costanti.WelZ;
}

}  // namespace dunor::relazione_sezione
