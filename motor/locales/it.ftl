# Marlowen Korvane: frasi del motore di analisi, in italiano.
# Solo l'interfaccia cambia lingua: le frasi di truffa che il motore cerca restano nel codice,
# e boleto, PIX, CPF e CNPJ sono brasiliani in tutte le lingue.

## Tipi di ciò che è stato controllato

tipo-mensagem = Messaggio
tipo-link = Link
tipo-email = E-mail
tipo-boleto = Boleto
tipo-pix = Codice PIX
tipo-chave-pix = Chiave PIX
tipo-dominio = Dominio

## Risultato

resumo-alto = Forti segnali di truffa. Non cliccare, non pagare e non comunicare codici o password.
resumo-atencao = Ci sono segnali di allarme. Verifica per un'altra via prima di cliccare, pagare o rispondere.
resumo-sem-sinais = Non abbiamo trovato segnali di truffa noti. Questo non garantisce che sia sicuro: nel dubbio, verifica tramite il canale ufficiale.
risco-alto = Rischio alto
risco-atencao = Attenzione
risco-sem-sinais = Nessun segnale noto
gravidade-grave = Grave
gravidade-atencao = Attenzione
gravidade-bom = A favore
gravidade-info = Informazione

## Consigli

conselho-geral = Nel dubbio, non rispondere sullo stesso canale. Cerca tu stesso il contatto ufficiale (l'app della banca, il sito digitato a mano, il numero sul retro della carta) e chiedi.
conselho-ligar-numero-antigo = Chiama la persona al numero che avevi già, con una chiamata vocale e non con un messaggio. Non pagare a un numero nuovo senza averle parlato.
conselho-falsa-central = Riattacca e chiama tu stesso la banca, al numero sul retro della carta o tramite la sua app. Una banca non chiede mai di spostare denaro su un presunto conto sicuro.
conselho-codigo = Non dare il codice a nessuno. Su WhatsApp, attiva la verifica in due passaggi da Impostazioni > Account > Verifica in due passaggi.
conselho-encomenda = Segui il pacco digitando tu stesso il codice di tracciamento sul sito o nell'app ufficiale delle poste o del corriere.
conselho-nao-abra-links = Non aprire i link del messaggio. Se serve, vai da solo sul sito o nell'app ufficiale.
conselho-beneficiario = Prima di pagare, leggi nell'app della banca il nome e il CNPJ di chi riceve (il beneficiario). Se non è l'azienda che ti ha chiesto il pagamento, non pagare e scarica un duplicato dal suo sito o dalla sua app ufficiale.
conselho-beneficiario-arrecadacao = Prima di pagare, controlla nell'app della banca il nome dell'azienda o dell'ente che riceve. Le bollette di luce, acqua e le imposte hanno un duplicato sul sito ufficiale.
conselho-confirmar-pix = Prima di confermare il PIX, leggi nell'app della banca il nome e il CPF o CNPJ di chi riceve. Annulla se non è chi ti aspetti.
conselho-anexos = Non aprire gli allegati di e-mail sospette. Se la questione è importante, vai da solo sul sito o nell'app dell'azienda.
conselho-endereco-oficial = Per contattare { $marca }, digita tu stesso l'indirizzo ufficiale ({ $oficial }) oppure usa l'app ufficiale.
conselho-endereco-verdadeiro = Il vero indirizzo di { $marca } è { $oficial }. Non entrare dal link.
conselho-nao-instale = Non installare app ricevute tramite link. Scarica solo dallo store ufficiale (Google Play, App Store) o dal sito ufficiale digitato da te.
conselho-ja-abriu-link = Se hai già aperto il link e inserito una password o i dati della carta, cambia subito la password e avvisa la banca al numero sul retro della carta.

## Tattiche dei messaggi

sinal-urgencia-titulo = Fretta e minacce
sinal-urgencia-explicacao = Le truffe creano urgenza (oggi, blocco, ultima occasione) per farti agire prima di pensare. Le aziende serie danno tempo e offrono altri canali.
sinal-pede-codigo-titulo = Chiede un codice o una password
sinal-pede-codigo-explicacao = Nessuna banca, negozio, app o ente pubblico chiede il codice arrivato via SMS, la password o il token. Chi ha il codice entra nell'account: è così che vengono rubati gli account WhatsApp.
sinal-pede-dinheiro-titulo = Chiede un pagamento o un bonifico
sinal-pede-dinheiro-explicacao = Il messaggio chiede un PIX, un bonifico, un boleto, una carta regalo o criptovalute. Prima di pagare, verifica con chi lo chiede per un'altra via (una chiamata al numero che avevi già, l'app ufficiale).
sinal-numero-novo-titulo = "Ho cambiato numero"
sinal-numero-novo-explicacao = Qualcuno dice di essere un parente o un amico con un numero nuovo. È l'inizio della truffa più comune su WhatsApp, a cui segue presto una richiesta di denaro.
sinal-premio-titulo = Premio, guadagno o soldi facili
sinal-premio-explicacao = Un premio di un'estrazione a cui non hai partecipato, guadagni garantiti, entrate extra facili o soldi dimenticati sono esche. Per pagarti chiedono sempre una commissione o i tuoi dati.
sinal-falsa-central-titulo = Parla a nome della banca o della sicurezza
sinal-falsa-central-explicacao = Acquisto sospetto, centrale di sicurezza e aggiornamento dei dati sono frasi del falso operatore bancario. Riattacca e chiama tu stesso il numero sul retro della carta.
sinal-falsa-entrega-titulo = Pacco bloccato o spese di consegna
sinal-falsa-entrega-explicacao = I messaggi su un pacco trattenuto che chiedono una tassa tramite link sono falsi. Le poste e i corrieri fanno pagare i dazi di importazione solo sul loro sito o app ufficiale, e quasi mai via SMS.
sinal-ameaca-oficial-titulo = Minaccia con un debito, una multa o un documento
sinal-ameaca-oficial-explicacao = CPF annullato, multa, debito, causa o citazione via messaggio sono esche. Gli enti pubblici avvisano tramite il portale ufficiale del governo o per lettera, e non chiedono mai pagamenti tramite link su WhatsApp.
sinal-acesso-remoto-titulo = Chiede di installare un'app o di dare accesso
sinal-acesso-remoto-explicacao = Chiederti di installare AnyDesk, TeamViewer o una "app di sicurezza" è la truffa della mano fantasma: con questa il truffatore controlla il telefono e fa bonifici.
sinal-segredo-titulo = Chiede segretezza
sinal-segredo-explicacao = "Non dirlo a nessuno" serve a impedire che una persona di fiducia si accorga della truffa in tempo.
sinal-emprego-facil-titulo = Lavoro o compito pagato troppo facile
sinal-emprego-facil-explicacao = Essere pagati per mettere mi piace ai video, recensire prodotti o svolgere compiti è la truffa dei compiti: prima pagano piccole somme, poi chiedono un deposito per sbloccare il resto.
sinal-sms-de-codigo-titulo = Sembra l'SMS con un codice di accesso
sinal-sms-de-codigo-explicacao = Messaggi così li invia l'app stessa o la banca. Non dare il codice a nessuno. Se non l'hai appena richiesto, qualcuno ha provato a entrare nel tuo account: cambia la password e attiva la verifica in due passaggi.
sinal-golpe-numero-novo-titulo = Copione della truffa del numero nuovo
sinal-golpe-numero-novo-explicacao = Un cambio di numero seguito da una richiesta di denaro è la truffa del finto parente. Prima di qualsiasi PIX, chiama la persona al vecchio numero o chiedile qualcosa che solo lei saprebbe.
sinal-dinheiro-com-pressa-titulo = Soldi, e in fretta
sinal-dinheiro-com-pressa-explicacao = Una richiesta di pagamento insieme a fretta o segretezza è la combinazione più comune nelle truffe. Chi ha una richiesta legittima aspetta che tu verifichi.
sinal-taxa-para-receber-titulo = Pagare per ricevere
sinal-taxa-para-receber-explicacao = Un premio, un risarcimento o soldi da ricevere che richiedono prima una commissione sono sempre una truffa: chi paga davvero la trattiene dall'importo invece di fartela pagare prima.
sinal-golpe-da-tarefa-titulo = Copione della truffa dei compiti
sinal-golpe-da-tarefa-explicacao = Un lavoro facile che chiede un deposito, una ricarica o un passaggio di livello per sbloccare i guadagni è una truffa. Nessun lavoro ti fa pagare per lavorare.
sinal-telefone-estrangeiro-titulo = Numero di un altro paese
sinal-telefone-estrangeiro-explicacao = Il numero ha il prefisso di un altro paese. I truffatori usano numeri stranieri su WhatsApp, mentre parenti, banche e negozi in Brasile usano il +55.

## Link

sinal-link-ilegivel-titulo = Indirizzo strano
sinal-link-ilegivel-explicacao = L'indirizzo non segue il formato normale di un link. Non copiarlo e non aprirlo.
sinal-link-sem-destino-titulo = Indirizzo strano
sinal-link-sem-destino-explicacao = Non è stato possibile capire dove porta il link.
sinal-esquema-perigoso-titulo = Non è un link a una pagina
sinal-esquema-perigoso-explicacao = L'indirizzo esegue un comando o apre un file invece di aprire un sito. Non c'è alcun motivo legittimo per inviare un link così.
sinal-arroba-no-link-titulo = Il vero sito è quello dopo la @
sinal-arroba-no-link-explicacao = Il browser ignora tutto ciò che viene prima della @. Questo link porta a { $host }, non a "{ $usuario }".
sinal-ip-no-lugar-do-nome-titulo = Un numero al posto del nome del sito
sinal-ip-no-lugar-do-nome-explicacao = Banche, negozi ed enti pubblici usano nomi. Un link che è solo un numero (IP) di solito porta a una pagina improvvisata.
sinal-dominio-oficial-titulo = Indirizzo ufficiale di { $marca }
sinal-dominio-oficial-explicacao = Il link porta a un sito dell'azienda stessa. Tuttavia un messaggio falso può usare un link vero per sembrare affidabile: controlla il resto del messaggio.
sinal-marca-em-dominio-alheio-titulo = Usa il nome di { $marca } su un sito che non è suo
sinal-marca-em-dominio-alheio-explicacao = L'indirizzo contiene "{ $termo }", ma il vero sito è { $dominio }, che non è un indirizzo di { $marca }. È il trucco più comune delle false pagine di banche e negozi.
sinal-dominio-parecido-titulo = Imita l'indirizzo di { $marca }
sinal-dominio-parecido-explicacao = { $endereco } sembra { $oficial }, ma non lo è: ha una lettera scambiata, in più o di un altro alfabeto. Indirizzi così sono fatti per ingannare chi legge di fretta.
sinal-outra-terminacao-titulo = Nome di { $marca } con un'altra estensione
sinal-outra-terminacao-explicacao = L'indirizzo ufficiale è { $oficial }; { $dominio } finisce in modo diverso e può appartenere a qualcun altro.
sinal-letras-de-outro-alfabeto-titulo = Lettere speciali nell'indirizzo
sinal-letras-de-outro-alfabeto-explicacao = L'indirizzo è scritto con lettere speciali o di un altro alfabeto ({ $endereco }). Può essere legittimo per siti di altri paesi, ma si usa anche per imitare nomi noti.
sinal-encurtador-titulo = Un link accorciato nasconde la destinazione
sinal-encurtador-explicacao = Non si può sapere dove porta senza aprirlo. Le aziende serie raramente inviano link accorciati per chiedere dati o pagamenti.
sinal-hospedagem-gratis-titulo = Pagina creata su un servizio gratuito
sinal-hospedagem-gratis-explicacao = L'indirizzo si trova su { $servico }, dove chiunque crea una pagina in pochi minuti. Banche e negozi non servono i clienti con pagine così.
sinal-terminacao-suspeita-titulo = Estensione .{ $tld }
sinal-terminacao-suspeita-explicacao = Gli indirizzi che finiscono in .{ $tld } costano poco e sono molto usati nelle truffe. Non è una prova, ma richiede cautela.
sinal-muitos-subdominios-titulo = Indirizzo troppo lungo
sinal-muitos-subdominios-explicacao = L'inizio dell'indirizzo ({ $comeco }) serve a distrarre: ciò che conta è la fine, { $dominio }.
sinal-sem-https-titulo = Connessione non protetta (http)
sinal-sem-https-explicacao = Il link inizia con http:// e non con https://. Non inserire mai password o dati della carta in una pagina così.
sinal-porta-estranha-titulo = Indirizzo con numero di porta
sinal-porta-estranha-explicacao = Il link usa la porta { $porta }, cosa rara nei siti delle aziende.
sinal-baixa-programa-titulo = Il link scarica un programma (.{ $ext })
sinal-baixa-programa-explicacao = Aprirlo installa o avvia un programma. È così che i truffatori mettono virus e programmi di accesso remoto su telefoni e computer.
sinal-baixa-compactado-titulo = Il link scarica un file compresso (.{ $ext })
sinal-baixa-compactado-explicacao = I file compressi nascondono il contenuto e vengono usati per diffondere virus. Aprilo solo se aspettavi quel file da qualcuno che conosci.

## Età del dominio (ricerca online)

sinal-idade-desconhecida-titulo = Età di { $dominio } sconosciuta
sinal-idade-desconhecida-explicacao = La registrazione del dominio non ha indicato la data di creazione.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } è stato creato oggi
    [one] { $dominio } è stato creato { $dias } giorno fa
   *[other] { $dominio } è stato creato { $dias } giorni fa
}
sinal-dominio-novo-explicacao = I siti truffa vengono registrati pochi giorni prima di essere usati e spariscono poco dopo. Un'azienda nota non ha un sito con meno di un mese di vita.
sinal-dominio-recente-titulo = { $dominio } ha meno di 6 mesi
sinal-dominio-recente-explicacao = È stato registrato il { $data }. Un sito recente richiede cautela, soprattutto se dice di appartenere a un'azienda storica.
sinal-dominio-antigo-titulo = { $dominio } esiste da più di 6 mesi
sinal-dominio-antigo-explicacao = È stato registrato il { $data }. L'età non prova che sia affidabile, ma le truffe di solito usano domini nuovi.
rede-dominio-invalido = dominio non valido: { $dominio }
rede-servico-respondeu = il servizio ha risposto { $status }

## E-mail

email-de = Da
sinal-nome-de-marca-remetente-alheio-titulo = Dice di essere { $marca }, ma l'e-mail arriva da altrove
sinal-nome-de-marca-remetente-alheio-explicacao = Il nome visualizzato è "{ $nome }", ma l'indirizzo reale è { $endereco }, che non appartiene a { $marca }. Chiunque può scegliere il nome visualizzato.
sinal-endereco-falso-no-nome-titulo = Il nome del mittente finge di essere un altro indirizzo e-mail
sinal-endereco-falso-no-nome-explicacao = Il nome mostra { $outro }, ma a inviarla è stato { $endereco }.
sinal-responder-para-outro-titulo = Se rispondi, la risposta va a un altro indirizzo
sinal-responder-para-outro-explicacao = L'e-mail è arrivata da { $remetente }, ma la risposta va a { $resposta }. I truffatori lo fanno per parlare con te fuori dall'indirizzo che fingono di avere.
sinal-dmarc-falhou-titulo = Il mittente non ha superato il controllo (DMARC)
sinal-dmarc-falhou-explicacao = Il server che ha ricevuto l'e-mail l'ha controllata e il dominio { $dominio } non ha autorizzato questo invio. È un forte segnale di mittente falsificato.
sinal-spf-dkim-falhou-titulo = Il mittente non ha superato uno dei controlli
sinal-spf-dkim-falhou-explicacao = Il server ricevente non ha potuto confermare che l'e-mail sia partita davvero dal dominio del mittente (SPF o DKIM). Può essere una configurazione sbagliata, ma anche una falsificazione.
sinal-remetente-aprovado-titulo = Mittente confermato
sinal-remetente-aprovado-explicacao = L'e-mail è partita davvero da { $dominio }, un dominio ufficiale. Controlla comunque cosa chiede.
sinal-sem-verificacao-titulo = Il file non contiene la verifica del mittente
sinal-sem-verificacao-explicacao = Senza l'intestazione Authentication-Results non si può sapere se il mittente è autentico. Quando salvi l'e-mail, usa la funzione del tuo servizio di posta che scarica il messaggio completo o mostra l'originale, così che conservi tutte le intestazioni.
sinal-link-disfarcado-titulo = Il link mostra un sito e porta a un altro
sinal-link-disfarcado-explicacao = Il testo del link è { $mostrado }, ma cliccando porta a { $destino }.
sinal-anexo-extensao-dupla-titulo = Allegato travestito da documento
sinal-anexo-extensao-dupla-explicacao = "{ $nome }" sembra un .{ $parece }, ma è un .{ $ext }. È un trucco classico per nascondere virus.
sinal-anexo-perigoso-titulo = Allegato .{ $ext }
sinal-anexo-perigoso-explicacao = I file .{ $ext } avviano programmi o aprono false pagine di accesso. Non aprire "{ $nome }".
sinal-anexo-com-macro-titulo = Documento con macro
sinal-anexo-com-macro-explicacao = "{ $nome }" è un documento di Office con macro, che possono installare programmi. Non cliccare su "Abilita contenuto".
sinal-anexo-compactado-titulo = Allegato compresso
sinal-anexo-compactado-explicacao = "{ $nome }" nasconde il suo contenuto. Aprilo solo se aspettavi questo file.

## Boleto

boleto-banco-fora-da-lista = banca non presente nell'elenco dell'app
boleto-tipo-bancario = Boleto bancario
boleto-tipo-arrecadacao = Bolletta o imposta
boleto-valor-fora-da-linha = non indicato nella riga
boleto-pdf-nao-abriu = impossibile aprire il PDF (è danneggiato o protetto da password?)
boleto-pdf-sem-linha = non abbiamo trovato la riga digitabile nel testo del PDF. Copia la riga (i numeri sopra il codice a barre) e incollala nell'app
boleto-pdf-sem-leitor = il lettore PDF fornito con l'app manca o non è stato possibile avviarlo; il problema non è il tuo file. Reinstalla l'app
boleto-pdf-pesado-demais = il PDF è troppo pesante per essere letto in sicurezza. Copia la riga (i numeri sopra il codice a barre) e incollala nell'app
segmento-prefeitura = Comune
segmento-saneamento = Servizio idrico (acqua e fognature)
segmento-energia = Energia elettrica e gas
segmento-telecomunicacoes = Telecomunicazioni
segmento-governo = Ente governativo
segmento-carne = Libretto di pagamento o altra azienda
segmento-multa = Multa stradale
segmento-banco = Uso della banca
sinal-boleto-ilegivel-titulo = Non è una riga di boleto
sinal-boleto-ilegivel-explicacao = La riga digitabile di un boleto ha 47 cifre (boleto bancario) o 48 (bollette e imposte, che iniziano con 8). Controlla che sia stata copiata per intero.
sinal-boleto-confere-titulo = Le cifre di controllo tornano
sinal-boleto-confere-explicacao = La riga non contiene errori di battitura. Questo non prova che il boleto sia dell'azienda giusta: un truffatore può emettere un boleto vero sul proprio conto.
sinal-boleto-nao-confere-titulo = La riga digitabile non torna
sinal-boleto-nao-confere-explicacao = Le cifre di controllo non corrispondono: o la riga è stata copiata male, o il boleto è stato manomesso. Non pagare. Controlla ciò che hai digitato o scarica un duplicato dal sito ufficiale di chi ha emesso la richiesta.
sinal-boleto-intermediador-titulo = Emesso da un istituto di pagamento
sinal-boleto-intermediador-explicacao = Questa banca emette boleti per qualsiasi persona o negozio che abbia un conto presso di lei. Può essere normale (molti negozi la usano), ma controlla con attenzione il beneficiario.
sinal-banco-desconhecido-titulo = Banca non presente nell'elenco dell'app
sinal-banco-desconhecido-explicacao = Il codice della banca non è tra i più comuni. Controlla il nome della banca nell'app prima di pagare.
sinal-valor-diferente-titulo = L'importo non è quello che ti aspettavi
sinal-valor-diferente-explicacao = La riga indica { $linha }, e ti aspettavi { $esperado }. Un boleto manomesso di solito cambia l'importo e il destinatario.
sinal-boleto-vencido-titulo = Boleto scaduto
sinal-boleto-vencido-explicacao = È scaduto il { $data }. Per pagarlo con gli interessi, meglio scaricare un duplicato dal sito o dall'app di chi ha emesso la richiesta.

## PIX

chave-tipo-email = e-mail
chave-tipo-telefone = telefono
chave-tipo-aleatoria = chiave casuale
pix-valor-em-aberto = libero (lo inserisci tu)
sinal-chave-cpf-titulo = La chiave è un CPF (persona fisica)
sinal-chave-cpf-explicacao = Il denaro va a una persona, non a un'azienda. Se la richiesta viene da un negozio, una banca o un ente pubblico, diffida.
sinal-cpf-invalido-titulo = Un CPF che non esiste
sinal-cpf-invalido-explicacao = Le cifre finali di questo CPF non tornano. Può essere un errore di battitura o un numero inventato (un telefono si scrive con +55 davanti).
sinal-cnpj-invalido-titulo = Un CNPJ che non esiste
sinal-cnpj-invalido-explicacao = Le cifre finali di questo CNPJ non tornano. Può essere un errore di battitura o un numero inventato.
sinal-chave-telefone-estrangeiro-titulo = Telefono di un altro paese
sinal-chave-telefone-estrangeiro-explicacao = Una chiave PIX telefonica è sempre brasiliana (+55). Questa non lo è.
sinal-marca-em-email-gratis-titulo = Usa il nome di { $marca } in un indirizzo e-mail comune
sinal-marca-em-email-gratis-explicacao = La chiave è un indirizzo e-mail di { $dominio }, che chiunque può creare. { $marca } non riceve pagamenti così.
sinal-chave-aleatoria-titulo = Chiave casuale
sinal-chave-aleatoria-explicacao = La chiave da sola non dice a chi appartiene. Prima della conferma, l'app della banca mostra il nome di chi riceve e parte del CPF o CNPJ: controlla con calma.
sinal-pix-alterado-titulo = Codice PIX alterato o incompleto
sinal-pix-alterado-explicacao = Il codice di controllo finale non corrisponde al resto: il codice è stato tagliato, modificato a mano o manomesso. Chiedi direttamente a chi deve ricevere un codice nuovo.
sinal-pix-integro-titulo = Codice PIX integro
sinal-pix-integro-explicacao = Il codice di controllo corrisponde: il codice non è stato tagliato né modificato dopo essere stato generato. Questo non dice se chi riceve è chi ti aspetti.
sinal-pix-dinamico-titulo = PIX generato da una banca o da un negozio (dinamico)
sinal-pix-dinamico-explicacao = L'importo e chi riceve provengono dal sistema di chi chiede il pagamento. Controlla il nome di chi riceve nell'app prima di confermare.
sinal-pix-sem-conta-titulo = Codice senza i dati del PIX
sinal-pix-sem-conta-explicacao = Il codice ha il formato di un QR di pagamento, ma non contiene la parte PIX. Non pagare con questo codice.

## Dati mostrati nel risultato

dado-tipo = Tipo
dado-banco-que-recebe = Banca che riceve
dado-segmento = Segmento
dado-valor = Importo
dado-vencimento = Scadenza
dado-tipo-da-chave = Tipo di chiave
dado-quem-recebe = Chi riceve
dado-cidade = Città
dado-chave = Chiave
dado-descricao = Descrizione
dado-gerado-por = Generato da
dado-leva-para = Porta a
dado-site-de-verdade = Sito vero
dado-escrito-com-as-letras = Scritto con le lettere
dado-link-leva-para = Il link porta a
dado-links-levam-para = I link portano a
dado-remetente = Mittente reale
dado-nome-que-aparece = Nome visualizzato
dado-assunto = Oggetto
dado-respostas-vao-para = Le risposte vanno a
dado-verificacao = Verifica del mittente
dado-anexos = Allegati
dado-enviado-em = Inviato il
dado-existe-desde = { $dominio } esiste dal

## Errori

formato-grande-demais = file troppo grande (massimo 50 MB)
formato-texto-grande-demais = testo troppo lungo (massimo 50 MB)
formato-msg-outlook = file .msg di Outlook: salva l'e-mail come .eml (in Outlook: File > Salva con nome) oppure trascinala da Outlook sul web al desktop
formato-nao-e-email = non sembra un'e-mail (.eml)
formato-partes-demais = e-mail con troppe parti per essere controllata in sicurezza
formato-cabecalho-grande-demais = e-mail con un'intestazione troppo grande per essere controllata in sicurezza
formato-grupos-demais = e-mail con troppi gruppi di indirizzi per essere controllata in sicurezza
formato-fronteiras-demais = e-mail con troppe righe che iniziano con "--" all'interno di parti annidate per essere controllata in sicurezza

## Sono caduto nella truffa

ja-cai-1-titulo = Hai pagato con PIX
ja-cai-1-texto = Chiama subito la tua banca (numero sul retro della carta o chat dell'app) e chiedi la restituzione tramite il MED, il meccanismo speciale di restituzione del PIX. Prima lo fai, più probabilità hai, perché la banca può bloccare il denaro sul conto di chi l'ha ricevuto. La richiesta è possibile fino a 80 giorni dopo il PIX.
ja-cai-2-titulo = Hai pagato un boleto o con carta
ja-cai-2-texto = Avvisa subito la banca e chiedi di contestare il pagamento. Per la carta, chiedi il blocco e una carta nuova. Conserva la ricevuta.
ja-cai-3-titulo = Hai dato password, codice o dati della carta
ja-cai-3-texto = Cambia la password dall'app ufficiale, blocca la carta nell'app e avvisa la banca. Se si trattava del codice di WhatsApp, accedi di nuovo a WhatsApp con il tuo numero e attiva la verifica in due passaggi.
ja-cai-4-titulo = Hai installato un'app su richiesta di qualcuno
ja-cai-4-texto = Scollega il dispositivo da internet (modalità aereo), disinstalla l'app e chiama la banca da un altro telefono. Poi cambia le password.
ja-cai-5-titulo = Ti hanno rubato WhatsApp o un social
ja-cai-5-texto = Avvisa i tuoi contatti tramite un altro canale che non sei tu a chiedere soldi. Chiedi di recuperare l'account tramite l'app stessa e la sua e-mail di assistenza.
ja-cai-6-titulo = Sporgi denuncia
ja-cai-6-texto = Nella maggior parte degli stati brasiliani la denuncia (boletim de ocorrência) si può fare online, presso il commissariato virtuale della Polícia Civil. Porta (o allega) gli screenshot, la ricevuta e il rapporto di questo controllo.
ja-cai-7-titulo = Conserva le prove
ja-cai-7-texto = Non cancellare la conversazione, le e-mail o le ricevute. Fai screenshot che mostrino la data e il numero di chi ha scritto.

## Rapporto (HTML)

relatorio-titulo = Controllo truffa
relatorio-nome-padrao = Controllo
relatorio-encontrou = Cosa ha trovato il controllo
relatorio-sinais = Segnali
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = Estratto: “{ $trecho }”
relatorio-o-que-fazer = Cosa fare adesso
relatorio-ja-cai = Se hai già cliccato, pagato o fornito dati
relatorio-conferido = Cosa è stato controllato
relatorio-rodape = Controllo automatico eseguito sul tuo computer secondo regole (frasi tipiche delle truffe, indirizzi che imitano marchi, cifre di controllo). Indica segnali e non dà certezze: una truffa nuova può passare senza segnali e un messaggio autentico può mostrarne alcuni. Nel dubbio, verifica tramite il canale ufficiale.
relatorio-nomes-ocupados = troppi nomi già occupati

## App (comandi delle schermate)

msg-nao-e-relatorio = non è un rapporto: { $caminho }
msg-endereco-nao-permitido = indirizzo non consentito
msg-historico-em-uso = un'altra finestra del programma sta usando la cronologia. Chiudi quella finestra e riprova
