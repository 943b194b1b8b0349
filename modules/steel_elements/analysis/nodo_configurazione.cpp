#include "modules/steel_elements/analysis/nodo_configurazione.h"

namespace dunor {

namespace {

constexpr int kGruppoEstensione[kNumEstensioni] = {3, 4, 6, 7};
// The file options of each extension by code (−1: the fifth, which has no line).
constexpr int kOpzioniEstensione[kNumEstensioni][kNumDisposizioni] = {
    {kOpzSinPasPil, -1, kOpzSinRidosPil, kOpzSinRidosOrto, kOpzSinProsec},
    {kOpzDesPasPil, -1, kOpzDesRidosPil, kOpzDesRidosOrto, kOpzDesProsec},
    {kOpzAntPasPil, -1, kOpzAntRidosPil, kOpzAntRidosLong, kOpzAntProsec},
    {kOpzPostPasPil, -1, kOpzPostRidosPil, kOpzPostRidosLong, kOpzPostProsec},
};

// One beam of the joint: its check boxes, options and extensions, the other beam's check boxes.
struct Trave {
    int chk, chk1, chk2;         // the beam, its first and second extension
    int spez, contSup, contInf;  // its three options
    int cSpez, cContSup, cContInf, cChk1, cChk2, fra2;
    int e1, e2;                  // its two extensions
};
constexpr Trave kLong{kChkTraveLong, kChkTraveSn, kChkTraveDs, kOpzLongSpez, kOpzLongContSup, kOpzLongContInf,
                      cLongSpez, cLongContSup, cLongContInf, cTraveSn, cTraveDs, cFraDes, kEstSin, kEstDes};
constexpr Trave kOrto{kChkTraveOrto, kChkTraveAnt, kChkTravePost, kOpzOrtoSpez, kOpzOrtoContSup, kOpzOrtoContInf,
                      cOrtoSpez, cOrtoContSup, cOrtoContInf, cTraveAnt, cTravePost, cFraPost, kEstAnt, kEstPost};

bool HaMembro(const DatiElemAcc& d, const Trave& t) {
    return d.Caselle[t.chk] && (d.Caselle[t.chk1] || d.Caselle[t.chk2]);
}
bool StessoLivello(const DatiElemAcc& d) {
    return (d.Opzioni[kOpzLongContSup] && d.Opzioni[kOpzOrtoContSup]) ||
           (d.Opzioni[kOpzLongContInf] && d.Opzioni[kOpzOrtoContInf]);
}
int Opz(int e, int c) { return ControlloEstensione(e, pDisposizione, c); }

void Colonna(DatiElemAcc& d, StatoControlliNodo& s) {
    auto& a = s.Abilitato;
    const bool pil = d.Caselle[kChkPilastro], sup = d.Caselle[kChkPilEstSup], inf = d.Caselle[kChkPilEstInf];
    for (int c : {cPilastro, cPilEstSup, cPilEstInf, cPilOrienH, cPilOrienI}) a[c] = pil;
    a[cPilTratto] = pil && !sup && !inf;
    if (!pil || (!sup && !inf)) {
        // Nothing holds the beams to a level: each may be broken or continuous either way.
        for (int c : {cLongSpez, cLongContSup, cLongContInf, cOrtoSpez, cOrtoContSup, cOrtoContInf}) a[c] = true;
        return;
    }
    for (const Trave& t : {kLong, kOrto}) {
        if (!d.Caselle[t.chk]) continue;
        a[t.cSpez] = true;
        a[t.cContSup] = !sup;
        a[t.cContInf] = !inf;
        if (sup && inf)
            SelezionaOpzione(d, t.spez);
        else if (sup && d.Opzioni[t.contSup])
            SelezionaOpzione(d, t.contInf);
        else if (inf && d.Opzioni[t.contInf])
            SelezionaOpzione(d, t.contSup);
    }
}

void Estensioni(const DatiElemAcc& d, StatoControlliNodo& s, const Trave& t, const Trave& altra) {
    auto& a = s.Abilitato;
    const auto estensione = [&](int e, bool si) {
        for (int p = pProfilo; p <= pDistanza; ++p) a[ControlloEstensione(e, p)] = si;
        for (int c = 0; c < kNumDisposizioni; ++c) a[Opz(e, c)] = si;
    };
    if (!d.Caselle[t.chk]) {
        for (int c : {t.cSpez, t.cContSup, t.cContInf, t.cChk1, t.cChk2}) a[c] = false;
        estensione(t.e1, false);
        estensione(t.e2, false);
        return;
    }
    a[t.cChk1] = a[t.cChk2] = true;
    const bool altra_membro = HaMembro(d, altra);
    const bool uno = d.Caselle[t.chk1], due = d.Caselle[t.chk2];
    estensione(t.e1, uno);
    if (uno) {
        a[Opz(t.e1, kPasAltra)] = a[Opz(t.e1, kRidosAltra)] = altra_membro;
        a[ControlloEstensione(t.e1, pDistanza)] = !altra_membro || !StessoLivello(d);
        a[Opz(t.e1, kProsec)] = due;
    }
    estensione(t.e2, due);
    if (due) {
        a[Opz(t.e2, kPasAltra)] = a[Opz(t.e2, kRidosAltra)] = altra_membro;
        a[Opz(t.e2, kProsec)] = uno;
    }
}

void Specchio(DatiElemAcc& d, const DisposizioniNodo& disp, StatoControlliNodo& s, const Trave& t) {
    auto& a = s.Abilitato;
    const bool des = t.e2 == kEstDes;
    bool& specchio = des ? s.SpecchioDes : s.SpecchioPost;
    if (!d.Opzioni[t.spez]) {
        for (int e : {t.e1, t.e2}) {
            const int c = DisposizioneScelta(d, e);
            if (c != kPasPil && c != kPasAltra) SelezionaDisposizione(d, e, kPasPil);
        }
        SelezionaDisposizione(d, t.e2, DisposizioneScelta(d, t.e1));
        for (int e : {t.e1, t.e2})
            for (int c : {kRidosPil, kRidosAltra, kProsec}) a[Opz(e, c)] = false;
        a[t.fra2] = false;
        specchio = true;
        d.Caselle[t.chk1] = 1;
        return;
    }
    // Broken: each checked extension takes back the option the user gave it. (With the beam
    // unchecked every control of it is off already.)
    if (d.Caselle[t.chk]) {
        for (int e : {t.e1, t.e2}) {
            if (d.Caselle[e == t.e1 ? t.chk1 : t.chk2])
                SelezionaDisposizione(d, e, disp[e]);
            else
                for (int c : {kRidosPil, kRidosAltra, kProsec}) a[Opz(e, c)] = false;
        }
    }
    a[t.fra2] = true;
    specchio = false;
}

StatoControlliNodo Passo(DatiElemAcc& d, const DisposizioniNodo& disp) {
    StatoControlliNodo s;
    s.Bullonatura = !d.Opzioni[kOpzSaldata];
    Colonna(d, s);
    Estensioni(d, s, kLong, kOrto);
    Estensioni(d, s, kOrto, kLong);
    Specchio(d, disp, s, kLong);
    Specchio(d, disp, s, kOrto);
    s.TxtcmbDes = d.Profili[kCmbTraveSn];
    s.TxtoldAngDes = d.TestiNodo[kTxtAngTraSin];
    s.TxtoldDistDes = d.TestiNodo[kTxtDistTraSin];
    s.TxtcmbPost = d.Profili[kCmbTraveAnt];
    s.TxtoldAngPost = d.TestiNodo[kTxtAngTraAnt];
    s.TxtoldDistPost = d.TestiNodo[kTxtDistTraAnt];
    return s;
}

// The options a coupling selects, each a click of its own (the passing options couple again).
void Seleziona(DatiElemAcc& d, DisposizioniNodo& disp, std::initializer_list<int> opzioni);

void Accoppia(DatiElemAcc& d, DisposizioniNodo& disp, int opzione) {
    if (!d.Caselle[kChkTraveLong] || !d.Caselle[kChkTraveOrto]) return;
    const int sinPasOrto = OpzioneDisposizione(kEstSin, kPasAltra), desPasOrto = OpzioneDisposizione(kEstDes, kPasAltra);
    const int antPasLong = OpzioneDisposizione(kEstAnt, kPasAltra), postPasLong = OpzioneDisposizione(kEstPost, kPasAltra);
    const bool stesso = StessoLivello(d);
    const auto pil_long = [&] { Seleziona(d, disp, {kOpzDesPasPil, antPasLong, postPasLong}); };
    const auto orto_pil = [&] { Seleziona(d, disp, {desPasOrto, kOpzAntPasPil, kOpzPostPasPil}); };
    const auto tutte_pil = [&] { Seleziona(d, disp, {kOpzSinPasPil, kOpzDesPasPil, kOpzAntPasPil, kOpzPostPasPil}); };
    const bool spezzata = d.Opzioni[kOpzLongSpez] || d.Opzioni[kOpzOrtoSpez];
    if (opzione == kOpzSinPasPil) {
        if (stesso) pil_long();
    } else if (opzione == sinPasOrto) {
        if (stesso) orto_pil();
    } else if (opzione == kOpzAntPasPil) {
        if (stesso) Seleziona(d, disp, {kOpzPostPasPil, sinPasOrto, desPasOrto});
    } else if (opzione == antPasLong) {
        if (stesso) Seleziona(d, disp, {postPasLong, kOpzSinPasPil, kOpzDesPasPil});
    } else if (opzione == kOpzLongContSup || opzione == kOpzLongContInf) {
        if (stesso && d.Opzioni[kOpzSinPasPil])
            pil_long();
        else if (stesso && DisposizioneScelta(d, kEstSin) == kPasAltra)
            orto_pil();
        else if (!stesso && !spezzata)
            tutte_pil();
    } else if (opzione == kOpzOrtoContSup || opzione == kOpzOrtoContInf) {
        if (stesso && d.Opzioni[kOpzAntPasPil])
            Seleziona(d, disp, {kOpzPostPasPil, sinPasOrto, desPasOrto});
        else if (stesso && DisposizioneScelta(d, kEstAnt) == kPasAltra)
            Seleziona(d, disp, {postPasLong, kOpzSinPasPil, kOpzDesPasPil});
        else if (!stesso && !spezzata)
            tutte_pil();
    }
}

bool Selezionata(const DatiElemAcc& d, int opzione) {
    if (opzione >= kOpzQuinta) return DisposizioneScelta(d, opzione - kOpzQuinta) == kPasAltra;
    return d.Opzioni[opzione] != 0;
}

void SelezionaOpzioneNodo(DatiElemAcc& d, int opzione) {
    if (opzione >= kOpzQuinta)
        SelezionaDisposizione(d, opzione - kOpzQuinta, kPasAltra);
    else
        SelezionaOpzione(d, opzione);
}

bool Accoppiata(int opzione) {
    return opzione == kOpzSinPasPil || opzione == kOpzQuinta + kEstSin || opzione == kOpzAntPasPil ||
           opzione == kOpzQuinta + kEstAnt || opzione == kOpzLongContSup || opzione == kOpzLongContInf ||
           opzione == kOpzOrtoContSup || opzione == kOpzOrtoContInf;
}

// The click handling of an option selected by code or by the user (after the selection).
void ClickOpzione(DatiElemAcc& d, DisposizioniNodo& disp, int opzione) {
    const bool regole = Accoppiata(opzione) || opzione == kOpzLongSpez || opzione == kOpzOrtoSpez ||
                        opzione == kOpzSaldata || opzione == kOpzBullonata;
    if (!regole) return;
    AbilitaFrame(d, disp);
    if (Accoppiata(opzione)) Accoppia(d, disp, opzione);
}

void Seleziona(DatiElemAcc& d, DisposizioniNodo& disp, std::initializer_list<int> opzioni) {
    for (int o : opzioni) {
        // An option already selected fires no click.
        if (Selezionata(d, o)) continue;
        SelezionaOpzioneNodo(d, o);
        ClickOpzione(d, disp, o);
    }
}

}  // namespace

int OpzioneDisposizione(int e, int c) {
    const int o = kOpzioniEstensione[e][c];
    return o < 0 ? kOpzQuinta + e : o;
}

int DisposizioneScelta(const DatiElemAcc& d, int e) {
    for (int c = 0; c < kNumDisposizioni; ++c) {
        const int o = kOpzioniEstensione[e][c];
        if (o >= 0 && d.Opzioni[o]) return c;
    }
    return kPasAltra;
}

void SelezionaDisposizione(DatiElemAcc& d, int e, int c) {
    const int o = kOpzioniEstensione[e][c >= 0 && c < kNumDisposizioni ? c : 0];
    if (o >= 0) {
        SelezionaOpzione(d, o);
        return;
    }
    const GruppoOpzioni& g = kGruppiOpzioni[kGruppoEstensione[e]];
    for (int k = 0; k < g.numero; ++k) d.Opzioni[g.opzioni[k]] = 0;
}

DisposizioniNodo DisposizioniDaDati(const DatiElemAcc& d) {
    DisposizioniNodo disp{};
    for (int e = 0; e < kNumEstensioni; ++e) disp[e] = DisposizioneScelta(d, e);
    return disp;
}

bool CasellaGrigia(int controllo) {
    if (controllo == cPilastro || controllo == cPilTratto) return true;
    if (controllo < cPrimoEstensione || controllo >= cFraDes) return false;
    return (controllo - cPrimoEstensione) % 8 < pDisposizione;
}

bool ControlloUsabile(const StatoControlliNodo& s, int controllo) {
    if (!s.Abilitato[controllo]) return false;
    if (controllo >= cPrimoEstensione && controllo < cFraDes) {
        const int e = (controllo - cPrimoEstensione) / 8;
        if (e == kEstDes) return s.Abilitato[cFraDes];
        if (e == kEstPost) return s.Abilitato[cFraPost];
    }
    return true;
}

StatoControlliNodo AbilitaFrame(DatiElemAcc& d, const DisposizioniNodo& disp) {
    // Each check box or option the rules set runs them again; the values they set are already
    // consistent, so a few rounds settle.
    StatoControlliNodo s;
    for (int giro = 0; giro < 8; ++giro) {
        const DatiElemAcc prima = d;
        s = Passo(d, disp);
        if (d == prima) break;
    }
    return s;
}

void CliccaCasellaNodo(DatiElemAcc& d, const DisposizioniNodo& disp, int casella) {
    d.Caselle[casella] = d.Caselle[casella] ? 0 : 1;
    AbilitaFrame(d, disp);
}

void CliccaOpzioneNodo(DatiElemAcc& d, DisposizioniNodo& disp, int opzione) {
    for (int e = 0; e < kNumEstensioni; ++e)
        for (int c = 0; c < kNumDisposizioni; ++c)
            if (OpzioneDisposizione(e, c) == opzione) disp[e] = c;
    SelezionaOpzioneNodo(d, opzione);
    ClickOpzione(d, disp, opzione);
    // Whatever the click ran, the tab ends as the rules give it for the choices now made.
    AbilitaFrame(d, disp);
}

int TastoAngoloNodo(int tasto) { return tasto == '.' || tasto == ',' ? ',' : tasto; }

int EstensioneDelCampo(int campo) {
    switch (campo) {
        case 4: return kEstSin;
        case 6: return kEstDes;
        case 8: return kEstAnt;
        case 10: return kEstPost;
        default: return -1;
    }
}

int ProssimoCampoNodo(const StatoControlliNodo& s, int campo) {
    int c = campo;
    for (int giro = 0; giro < 10; ++giro) {
        c = c >= 10 || c < 1 ? 1 : c + 1;
        const int e = EstensioneDelCampo(c);
        if (e >= 0 && ControlloUsabile(s, ControlloEstensione(e, pAngolo))) return c;
    }
    return campo;
}

}  // namespace dunor
