#include "modules/sections/report/relazione_legno_dati.h"

#include <cmath>

namespace dunor::relazione_sezione {

void RiempiRelazioneLegno(DatiRelazioneSezione& d, const sez::DatiFattoriLegno& fattori, const sez::DatiLegnoSL& dati,
                          const sez::EsitoLegnoSL& esito, const std::string& durata) {
    const sez::FattoriLegno& f = dati.f;
    sez::EsitoLegnoSL r = esito.valido ? esito : sez::EsitoLegnoSL{};
    d.LegnoCalcolato = esito.valido;
    d.Materiale = "Legno";
    d.EscludiFerri = 1;
    d.TipoSezione = dati.TipoSezione;
    d.BaseInferiore = dati.Base;
    d.Altezza = dati.Altezza;
    d.Area = dati.Area;
    d.InerziaXi = dati.InerziaXi;
    d.InerziaEta = dati.InerziaEta;
    d.RaggioXi = dati.RaggioXi;
    d.RaggioEta = dati.RaggioEta;
    d.InerziaTorsionale = dati.InerziaTorsionale;
    d.ModuloTorsionale = dati.ModuloTorsionale;
    d.WyMin = r.WyMin;
    d.WzMin = r.WzMin;
    // actions as entered; design moments in force·cm
    d.SforzoNormale = dati.SforzoNormale;
    d.MomentoX = dati.MomentoX;
    d.MomentoY = dati.MomentoY;
    d.MomentoYEd = 100 * std::fabs(dati.MomentoX);
    d.MomentoZEd = 100 * std::fabs(dati.MomentoY);
    d.Taglio = dati.Taglio;
    d.MomentoTorcente = std::fabs(dati.MomentoTorcente);
    // class and factors
    const sez::ProprietaLegno& c = dati.classe;
    d.ClasseLegno = {c.NomeClasse, c.E0Medio, c.E005, c.E90Medio, c.GMedio, c.RhoK, c.RhoMedia,
                     c.FmK,        c.Ft0K,    c.Ft90K, c.Fc0K,    c.Fc90K,  c.FvK};
    d.Kmod = fattori.Kmod;
    d.ClasseServizio = fattori.ClasseServizio;
    d.ControlloQualita = fattori.ControlloQualita;
    d.ClasseDurataCarico = durata;
    d.Kh = f.Kh;
    d.Km = f.Km;
    d.Ksh = f.Ksh;
    d.GammaMLegno = f.GammaMLegno;
    d.FmD = f.FmD;
    d.Ft0D = f.Ft0D;
    d.Ft90D = f.Ft90D;
    d.Fc0D = f.Fc0D;
    d.Fc90D = f.Fc90D;
    d.FvD = f.FvD;
    // strength; the shear stress keeps the sign of the shear force
    d.SigmaT0D = r.SigmaT0D;
    d.SigmaC0D = r.SigmaC0D;
    d.SigmaC90D = r.SigmaC90D;
    d.SigmaMyD = r.SigmaMyD;
    d.SigmaMzD = r.SigmaMzD;
    d.TauD = dati.Taglio < 0 ? -std::fabs(r.TauD) : std::fabs(r.TauD);
    d.TauTorD = r.TauTorD;
    d.F90d = r.Appoggio ? r.F90d : 0;
    d.LarghezzaAppoggio = f.LarghezzaAppoggio;
    d.LuceSbalzo = f.LuceSbalzo;
    d.InclinazioneTrave = f.InclinazioneTrave;
    d.QFondamentale = r.QFondamentale;
    d.Kc90 = r.Kc90;
    d.VerCompressioneOrtogonale = r.VerCompressioneOrt;
    d.VerFlessione1 = r.VerFlessione1;
    d.VerFlessione2 = r.VerFlessione2;
    d.VerTensoFlessione1 = r.VerTensoFlessione1;
    d.VerTensoFlessione2 = r.VerTensoFlessione2;
    d.VerPressoFlessione1 = r.VerPressoFlessione1;
    d.VerPressoFlessione2 = r.VerPressoFlessione2;
    d.VerTaglioTorsione = r.VerTaglioTorsione;
    // stability
    d.LuceAsta = f.LuceAsta;
    d.CaricoG1 = f.CaricoG1;
    d.CaricoG2 = f.CaricoG2;
    d.CaricoQk = f.CaricoQk;
    d.VincoliXY = dati.VincoliXY;
    d.VincoliXZ = dati.VincoliXZ;
    d.LunghEfficace = r.LunghEfficaceM;
    d.SigmaMCrit = r.SigmaMCrit;
    d.LambdaRelM = r.LambdaRelM;
    d.KcritM = r.KcritM;
    d.LunghLiberaY = r.LunghLiberaY;
    d.LunghLiberaZ = r.LunghLiberaZ;
    d.LambdaRelC = r.LambdaRelC;
    d.LambdaRelCY = r.LambdaRelCY;
    d.LambdaRelCZ = r.LambdaRelCZ;
    d.KcritC = r.KcritC;
    d.KcritCY = r.KcritCY;
    d.KcritCZ = r.KcritCZ;
    d.VerStabLaterale = r.VerStabLaterale;
    d.VerInstabTensoFlessione = r.VerInstabTensoFlessione;
    d.VerInstabFlessDeviata = r.VerInstabFlessDeviata;
    d.VerInstabFlessDeviata2 = r.VerInstabFlessDeviata2;
    d.VerInstabTensoFlessDeviata = r.VerInstabTensoFlessDeviata;
    d.VerInstabTensoFlessDeviata2 = r.VerInstabTensoFlessDeviata2;
    d.VerInstabColonna = r.VerInstabCompressione;
    d.VerInstabPressoFlessioneY = r.VerInstabPressoFlessY;
    d.VerInstabPressoFlessioneZ = r.VerInstabPressoFlessZ;
    d.VerInstabPressoFlessione = r.VerInstabPressoFlessione;
    d.VerInstabPressoFlessione2 = r.VerInstabPressoFlessione2;
    d.VerInstabPressoFlessione3 = r.VerInstabPressoFlessione3;
    d.VerInstabPressoFlessione4 = r.VerInstabPressoFlessione4;
    // deflection
    d.Kdef = f.Kdef;
    d.FrecciaIstMax = r.FrecciaIstMax;
    d.FrecciaFinMax = r.FrecciaFinMax;
    d.FrecciaIstG = r.FrecciaIstG;
    d.FrecciaIstQ = r.FrecciaIstQ;
    d.FrecciaIstTot = r.FrecciaIstTot;
    d.FrecciaFinG = r.FrecciaFinG;
    d.FrecciaInizQP = r.FrecciaInizQP;
    d.FrecciaCreep = r.FrecciaCreep;
    d.FrecciaFinQ = r.FrecciaFinQ;
    d.FrecciaFinTot = r.FrecciaFinTot;
    // fire
    d.ResFuoco = fattori.ResFuoco;
    for (int i = 0; i < 4; ++i) d.LatoFuoco[i] = fattori.LatoFuoco[i];
    d.SezioneCarbonizzata = f.SezioneCarbonizzata;
    d.TempoFuocoRichiesto = f.TempoFuocoRichiesto;
    d.Kfi = f.Kfi;
    d.GammaMFi = f.GammaMFi;
    d.KmodFi = f.KmodFi;
    d.K0 = f.K0;
    d.VelCarbonizzazione = f.VelCarbonizzazione;
    d.ProfCarbonizzazione = f.ProfCarbonizzazione;
    d.ProfEfficace = f.ProfEfficace;
    d.LarghezzaFi = f.LarghezzaFi;
    d.AltezzaFi = f.AltezzaFi;
    d.AreaFi = f.AreaFi;
    d.E0FiD = f.E0FiD;
    d.E90FiD = f.E90FiD;
    d.GFiD = f.GFiD;
    d.FmFiD = f.FmFiD;
    d.Ft0FiD = f.Ft0FiD;
    d.Ft90FiD = f.Ft90FiD;
    d.Fc0FiD = f.Fc0FiD;
    d.Fc90FiD = f.Fc90FiD;
    d.FvFiD = f.FvFiD;
    d.WyFi = r.WyFi;
    d.WzFi = r.WzFi;
    d.NdFi = r.NdFi;
    d.VdFi = r.VdFi;
    d.MydFi = r.MydFi;
    d.MzdFi = r.MzdFi;
    d.MtordFi = r.MtordFi;
    d.SigmaT0FiD = r.SigmaT0FiD;
    d.SigmaC0FiD = r.SigmaC0FiD;
    d.SigmaMyFiD = r.SigmaMyFiD;
    d.SigmaMzFiD = r.SigmaMzFiD;
    d.TauFiD = r.TauFiD;
    d.TauTorFiD = r.TauTorFiD;
    d.VerFlessioneFi1 = r.VerFlessioneFi1;
    d.VerFlessioneFi2 = r.VerFlessioneFi2;
    d.VerTensoFlessioneFi1 = r.VerTensoFlessioneFi1;
    d.VerTensoFlessioneFi2 = r.VerTensoFlessioneFi2;
    d.VerPressoFlessioneFi1 = r.VerPressoFlessioneFi1;
    d.VerPressoFlessioneFi2 = r.VerPressoFlessioneFi2;
    d.VerTaglioTorsioneFi = r.VerTaglioTorsioneFi;
}

}  // namespace dunor::relazione_sezione
