# Marlowen Korvane: Sätze der Analyse-Engine, auf Deutsch.
# Nur die Oberfläche wechselt die Sprache: Die Betrugsphrasen, nach denen die Engine sucht, bleiben im Code,
# und Boleto, PIX, CPF und CNPJ sind in jeder Sprache brasilianisch.

## Arten des Geprüften

tipo-mensagem = Nachricht
tipo-link = Link
tipo-email = E-Mail
tipo-boleto = Boleto
tipo-pix = PIX-Code
tipo-chave-pix = PIX-Schlüssel
tipo-dominio = Domain

## Ergebnis

resumo-alto = Starke Anzeichen für Betrug. Klicken Sie nicht, zahlen Sie nicht und geben Sie keine Codes oder Passwörter weiter.
resumo-atencao = Es gibt Warnzeichen. Prüfen Sie auf anderem Weg nach, bevor Sie klicken, zahlen oder antworten.
resumo-sem-sinais = Wir haben keine bekannten Anzeichen für Betrug gefunden. Das garantiert keine Sicherheit: Fragen Sie im Zweifel über den offiziellen Kanal nach.
risco-alto = Hohes Risiko
risco-atencao = Vorsicht
risco-sem-sinais = Keine bekannten Anzeichen
gravidade-grave = Schwerwiegend
gravidade-atencao = Vorsicht
gravidade-bom = Spricht dafür
gravidade-info = Information

## Ratschläge

conselho-geral = Antworten Sie im Zweifel nicht über denselben Kanal. Suchen Sie selbst den offiziellen Kontakt heraus (App der Bank, selbst eingetippte Website, Nummer auf der Rückseite der Karte) und fragen Sie nach.
conselho-ligar-numero-antigo = Rufen Sie die Person unter der Nummer an, die Sie schon hatten, mit einem Anruf und nicht per Nachricht. Zahlen Sie nicht an eine neue Nummer, ohne mit ihr gesprochen zu haben.
conselho-falsa-central = Legen Sie auf und rufen Sie die Bank selbst an, unter der Nummer auf der Rückseite der Karte oder über ihre App. Eine Bank verlangt nie, Geld auf ein angeblich sicheres Konto zu überweisen.
conselho-codigo = Geben Sie den Code an niemanden weiter. Aktivieren Sie in WhatsApp die Verifizierung in zwei Schritten unter Einstellungen > Account > Verifizierung in zwei Schritten.
conselho-encomenda = Verfolgen Sie das Paket, indem Sie die Sendungsnummer selbst auf der offiziellen Website oder in der App der Post oder des Versanddienstes eingeben.
conselho-nao-abra-links = Öffnen Sie die Links in der Nachricht nicht. Gehen Sie bei Bedarf selbst auf die offizielle Website oder in die offizielle App.
conselho-beneficiario = Lesen Sie vor dem Bezahlen in der App der Bank den Namen und die CNPJ des Empfängers (des Begünstigten). Ist es nicht das Unternehmen, das die Rechnung gestellt hat, zahlen Sie nicht und holen Sie sich eine Zweitschrift auf dessen offizieller Website oder in dessen App.
conselho-beneficiario-arrecadacao = Prüfen Sie vor dem Bezahlen in der App der Bank den Namen des Unternehmens oder der Behörde, die das Geld erhält. Strom-, Wasser- und Steuerrechnungen gibt es als Zweitschrift auf der offiziellen Website.
conselho-confirmar-pix = Lesen Sie vor dem Bestätigen des PIX in der App der Bank den Namen und die CPF oder CNPJ des Empfängers. Brechen Sie ab, wenn es nicht der erwartete Empfänger ist.
conselho-anexos = Öffnen Sie keine Anhänge verdächtiger E-Mails. Ist die Sache wichtig, gehen Sie selbst auf die Website oder in die App des Unternehmens.
conselho-endereco-oficial = Um { $marca } zu erreichen, tippen Sie die offizielle Adresse ({ $oficial }) selbst ein oder nutzen Sie die offizielle App.
conselho-endereco-verdadeiro = Die echte Adresse von { $marca } ist { $oficial }. Gehen Sie nicht über den Link.
conselho-nao-instale = Installieren Sie keine Apps, die Sie per Link erhalten haben. Laden Sie nur aus dem offiziellen Store (Google Play, App Store) oder von der offiziellen, selbst eingetippten Website herunter.
conselho-ja-abriu-link = Wenn Sie den Link schon geöffnet und ein Passwort oder Kartendaten eingegeben haben, ändern Sie jetzt das Passwort und warnen Sie die Bank unter der Nummer auf der Rückseite der Karte.

## Taktiken der Nachrichten

sinal-urgencia-titulo = Zeitdruck und Drohungen
sinal-urgencia-explicacao = Betrüger erzeugen Eile (heute, Sperrung, letzte Chance), damit Sie handeln, bevor Sie nachdenken. Seriöse Unternehmen lassen Zeit und bieten andere Kanäle an.
sinal-pede-codigo-titulo = Verlangt einen Code oder ein Passwort
sinal-pede-codigo-explicacao = Keine Bank, kein Geschäft, keine App und keine Behörde fragt nach dem per SMS erhaltenen Code, dem Passwort oder dem Token. Wer den Code hat, kommt ins Konto: So werden WhatsApp-Konten gestohlen.
sinal-pede-dinheiro-titulo = Verlangt eine Zahlung oder Überweisung
sinal-pede-dinheiro-explicacao = Die Nachricht verlangt einen PIX, eine Überweisung, einen Boleto, eine Geschenkkarte oder Kryptowährung. Prüfen Sie vor dem Bezahlen auf anderem Weg nach (Anruf unter der Nummer, die Sie schon hatten, offizielle App).
sinal-numero-novo-titulo = „Ich habe eine neue Nummer“
sinal-numero-novo-explicacao = Jemand gibt sich als Verwandter oder Freund mit neuer Nummer aus. So beginnt der häufigste Betrug auf WhatsApp, dem bald eine Bitte um Geld folgt.
sinal-premio-titulo = Gewinn, Rendite oder leichtes Geld
sinal-premio-explicacao = Ein Gewinn aus einer Verlosung, an der Sie nicht teilgenommen haben, garantierte Rendite, leichter Nebenverdienst oder vergessenes Geld sind Köder. Für die Auszahlung verlangen sie immer eine Gebühr oder Ihre Daten.
sinal-falsa-central-titulo = Spricht im Namen der Bank oder der Sicherheit
sinal-falsa-central-explicacao = Verdächtiger Kauf, Sicherheitszentrale und Aktualisierung Ihrer Daten sind Sätze der falschen Bank-Hotline. Legen Sie auf und rufen Sie selbst die Nummer auf der Rückseite der Karte an.
sinal-falsa-entrega-titulo = Festgehaltenes Paket oder Zustellgebühr
sinal-falsa-entrega-explicacao = Nachrichten über ein festgehaltenes Paket, die per Link eine Gebühr verlangen, sind falsch. Post und Versanddienste erheben Einfuhrabgaben nur auf ihrer offiziellen Website oder in ihrer App, und fast nie per SMS.
sinal-ameaca-oficial-titulo = Droht mit Schulden, Bußgeld oder Dokument
sinal-ameaca-oficial-explicacao = Gesperrte CPF, Bußgeld, Schulden, Gerichtsverfahren oder Vorladung per Nachricht sind Köder. Behörden benachrichtigen über das offizielle Regierungsportal oder per Brief und verlangen nie eine Zahlung per Link auf WhatsApp.
sinal-acesso-remoto-titulo = Verlangt, eine App zu installieren oder Zugriff zu geben
sinal-acesso-remoto-explicacao = Die Aufforderung, AnyDesk, TeamViewer oder eine „Sicherheits-App“ zu installieren, ist der Geisterhand-Betrug: Damit steuert der Betrüger das Handy und macht Überweisungen.
sinal-segredo-titulo = Verlangt Geheimhaltung
sinal-segredo-explicacao = „Sag es niemandem“ soll verhindern, dass eine Vertrauensperson den Betrug rechtzeitig bemerkt.
sinal-emprego-facil-titulo = Zu leichter Job oder bezahlte Aufgabe
sinal-emprego-facil-explicacao = Geld fürs Liken von Videos, Bewerten von Produkten oder Erledigen von Aufgaben ist der Aufgaben-Betrug: Erst gibt es kleine Beträge, dann wird eine Einzahlung verlangt, um den Rest freizugeben.
sinal-sms-de-codigo-titulo = Sieht aus wie die SMS mit einem Zugangscode
sinal-sms-de-codigo-explicacao = Solche Nachrichten schickt die App oder die Bank selbst. Geben Sie den Code an niemanden weiter. Wenn Sie ihn nicht gerade angefordert haben, hat jemand versucht, in Ihr Konto zu kommen: Ändern Sie das Passwort und aktivieren Sie die Verifizierung in zwei Schritten.
sinal-golpe-numero-novo-titulo = Drehbuch des Neue-Nummer-Betrugs
sinal-golpe-numero-novo-explicacao = Eine neue Nummer, gefolgt von einer Bitte um Geld, ist der Betrug mit dem falschen Verwandten. Rufen Sie vor jedem PIX die Person unter der alten Nummer an oder fragen Sie etwas, das nur sie wissen kann.
sinal-dinheiro-com-pressa-titulo = Geld, und zwar schnell
sinal-dinheiro-com-pressa-explicacao = Eine Zahlungsaufforderung zusammen mit Eile oder Geheimhaltung ist die häufigste Kombination bei Betrug. Wer ein berechtigtes Anliegen hat, wartet, bis Sie nachgeprüft haben.
sinal-taxa-para-receber-titulo = Zahlen, um Geld zu bekommen
sinal-taxa-para-receber-explicacao = Ein Gewinn, eine Entschädigung oder ausstehendes Geld, für das vorher eine Gebühr verlangt wird, ist immer Betrug: Wer wirklich zahlt, zieht sie vom Betrag ab, statt sie vorher zu kassieren.
sinal-golpe-da-tarefa-titulo = Drehbuch des Aufgaben-Betrugs
sinal-golpe-da-tarefa-explicacao = Ein leichter Job, der eine Einzahlung, eine Aufladung oder einen Stufenaufstieg verlangt, um die Einnahmen freizugeben, ist Betrug. Kein Job verlangt Geld dafür, dass Sie arbeiten.
sinal-telefone-estrangeiro-titulo = Nummer aus einem anderen Land
sinal-telefone-estrangeiro-explicacao = Die Nummer hat die Vorwahl eines anderen Landes. Betrüger nutzen ausländische Nummern auf WhatsApp, während Verwandte, Banken und Geschäfte in Brasilien +55 verwenden.

## Links

sinal-link-ilegivel-titulo = Seltsame Adresse
sinal-link-ilegivel-explicacao = Die Adresse hat nicht die normale Form eines Links. Kopieren und öffnen Sie sie nicht.
sinal-link-sem-destino-titulo = Seltsame Adresse
sinal-link-sem-destino-explicacao = Es ließ sich nicht erkennen, wohin der Link führt.
sinal-esquema-perigoso-titulo = Kein Link zu einer Webseite
sinal-esquema-perigoso-explicacao = Die Adresse führt einen Befehl aus oder öffnet eine Datei, statt eine Website zu öffnen. Es gibt keinen seriösen Grund, so einen Link zu schicken.
sinal-arroba-no-link-titulo = Die echte Website steht nach dem @
sinal-arroba-no-link-explicacao = Alles vor dem @ ignoriert der Browser. Dieser Link führt zu { $host }, nicht zu „{ $usuario }“.
sinal-ip-no-lugar-do-nome-titulo = Eine Nummer statt des Namens der Website
sinal-ip-no-lugar-do-nome-explicacao = Banken, Geschäfte und Behörden verwenden Namen. Ein Link, der nur aus einer Nummer (IP-Adresse) besteht, führt meist zu einer improvisierten Seite.
sinal-dominio-oficial-titulo = Offizielle Adresse von { $marca }
sinal-dominio-oficial-explicacao = Der Link führt zu einer Website des Unternehmens selbst. Trotzdem kann eine gefälschte Nachricht einen echten Link nutzen, um vertrauenswürdig zu wirken: Prüfen Sie den Rest der Nachricht.
sinal-marca-em-dominio-alheio-titulo = Nutzt den Namen { $marca } auf einer fremden Website
sinal-marca-em-dominio-alheio-explicacao = Die Adresse enthält „{ $termo }“, aber die echte Website ist { $dominio }, und das ist keine Adresse von { $marca }. Das ist der häufigste Trick gefälschter Bank- und Shopseiten.
sinal-dominio-parecido-titulo = Ahmt die Adresse von { $marca } nach
sinal-dominio-parecido-explicacao = { $endereco } sieht aus wie { $oficial }, ist es aber nicht: Ein Buchstabe ist vertauscht, zusätzlich oder aus einem anderen Alphabet. Solche Adressen sollen Menschen täuschen, die schnell lesen.
sinal-outra-terminacao-titulo = Name von { $marca } mit anderer Endung
sinal-outra-terminacao-explicacao = Die offizielle Adresse ist { $oficial }; { $dominio } endet anders und kann jemand anderem gehören.
sinal-letras-de-outro-alfabeto-titulo = Sonderzeichen in der Adresse
sinal-letras-de-outro-alfabeto-explicacao = Die Adresse ist mit Sonderzeichen oder Buchstaben eines anderen Alphabets geschrieben ({ $endereco }). Das kann bei Websites anderer Länder seriös sein, wird aber auch benutzt, um bekannte Namen nachzuahmen.
sinal-encurtador-titulo = Ein gekürzter Link verbirgt das Ziel
sinal-encurtador-explicacao = Wohin er führt, lässt sich nicht sagen, ohne ihn zu öffnen. Seriöse Unternehmen schicken selten gekürzte Links, die nach Daten oder Zahlungen fragen.
sinal-hospedagem-gratis-titulo = Seite auf einem kostenlosen Dienst
sinal-hospedagem-gratis-explicacao = Die Adresse liegt auf { $servico }, wo jeder in Minuten eine Seite erstellen kann. Banken und Geschäfte bedienen ihre Kunden nicht über solche Seiten.
sinal-terminacao-suspeita-titulo = Endung .{ $tld }
sinal-terminacao-suspeita-explicacao = Adressen mit der Endung .{ $tld } sind billig und werden oft für Betrug genutzt. Das ist kein Beweis, mahnt aber zur Vorsicht.
sinal-muitos-subdominios-titulo = Viel zu lange Adresse
sinal-muitos-subdominios-explicacao = Der Anfang der Adresse ({ $comeco }) soll ablenken: Entscheidend ist das Ende, { $dominio }.
sinal-sem-https-titulo = Keine geschützte Verbindung (http)
sinal-sem-https-explicacao = Der Link beginnt mit http:// und nicht mit https://. Geben Sie auf so einer Seite nie ein Passwort oder Kartendaten ein.
sinal-porta-estranha-titulo = Adresse mit Portnummer
sinal-porta-estranha-explicacao = Der Link verwendet den Port { $porta }, was bei Unternehmenswebsites selten ist.
sinal-baixa-programa-titulo = Der Link lädt ein Programm herunter (.{ $ext })
sinal-baixa-programa-explicacao = Wer ihn öffnet, installiert oder startet ein Programm. So bringen Betrüger Viren und Fernzugriffsprogramme auf Handy oder Computer.
sinal-baixa-compactado-titulo = Der Link lädt eine komprimierte Datei herunter (.{ $ext })
sinal-baixa-compactado-explicacao = Komprimierte Dateien verbergen ihren Inhalt und werden benutzt, um Viren zu verbreiten. Öffnen Sie sie nur, wenn Sie die Datei von jemandem erwartet haben, den Sie kennen.

## Alter der Domain (Online-Abfrage)

sinal-idade-desconhecida-titulo = Alter von { $dominio } unbekannt
sinal-idade-desconhecida-explicacao = Der Registrierungseintrag der Domain nennt kein Erstellungsdatum.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } wurde heute erstellt
    [one] { $dominio } wurde vor { $dias } Tag erstellt
   *[other] { $dominio } wurde vor { $dias } Tagen erstellt
}
sinal-dominio-novo-explicacao = Betrugsseiten werden wenige Tage vor ihrem Einsatz registriert und verschwinden bald danach. Ein bekanntes Unternehmen hat keine Website, die jünger als einen Monat ist.
sinal-dominio-recente-titulo = { $dominio } ist jünger als 6 Monate
sinal-dominio-recente-explicacao = Sie wurde am { $data } registriert. Eine neue Website mahnt zur Vorsicht, vor allem wenn sie vorgibt, zu einem alteingesessenen Unternehmen zu gehören.
sinal-dominio-antigo-titulo = { $dominio } existiert seit mehr als 6 Monaten
sinal-dominio-antigo-explicacao = Sie wurde am { $data } registriert. Das Alter beweist nicht, dass sie vertrauenswürdig ist, aber Betrüger verwenden meist neue Domains.
rede-dominio-invalido = ungültige Domain: { $dominio }
rede-servico-respondeu = der Dienst antwortete { $status }

## E-Mail

email-de = Von
sinal-nome-de-marca-remetente-alheio-titulo = Gibt sich als { $marca } aus, aber die E-Mail kommt von woanders
sinal-nome-de-marca-remetente-alheio-explicacao = Der angezeigte Name ist „{ $nome }“, aber die echte Adresse ist { $endereco }, und die gehört nicht zu { $marca }. Den angezeigten Namen kann jeder frei wählen.
sinal-endereco-falso-no-nome-titulo = Der Absendername gibt sich als andere E-Mail-Adresse aus
sinal-endereco-falso-no-nome-explicacao = Der Name zeigt { $outro }, aber gesendet hat { $endereco }.
sinal-responder-para-outro-titulo = Wenn Sie antworten, geht es an eine andere Adresse
sinal-responder-para-outro-explicacao = Die E-Mail kam von { $remetente }, aber Antworten gehen an { $resposta }. Betrüger machen das, um mit Ihnen außerhalb der vorgetäuschten Adresse zu schreiben.
sinal-dmarc-falhou-titulo = Der Absender ist durchgefallen (DMARC)
sinal-dmarc-falhou-explicacao = Der Server, der die E-Mail empfangen hat, hat sie geprüft, und die Domain { $dominio } hat diesen Versand nicht erlaubt. Das ist ein starkes Zeichen für einen gefälschten Absender.
sinal-spf-dkim-falhou-titulo = Der Absender hat eine der Prüfungen nicht bestanden
sinal-spf-dkim-falhou-explicacao = Der empfangende Server konnte nicht bestätigen, dass die E-Mail wirklich von der Domain des Absenders kam (SPF oder DKIM). Das kann eine schlechte Konfiguration sein, aber auch eine Fälschung.
sinal-remetente-aprovado-titulo = Absender bestätigt
sinal-remetente-aprovado-explicacao = Die E-Mail kam wirklich von { $dominio }, einer offiziellen Domain. Prüfen Sie trotzdem, was sie verlangt.
sinal-sem-verificacao-titulo = Die Datei enthält keine Absenderprüfung
sinal-sem-verificacao-explicacao = Ohne den Header Authentication-Results lässt sich nicht sagen, ob der Absender echt ist. Nutzen Sie beim Speichern der E-Mail die Funktion Ihres E-Mail-Dienstes, die die ganze Nachricht herunterlädt oder das Original anzeigt, damit alle Header erhalten bleiben.
sinal-link-disfarcado-titulo = Der Link zeigt eine Website und führt zu einer anderen
sinal-link-disfarcado-explicacao = Der Text des Links ist { $mostrado }, aber ein Klick führt zu { $destino }.
sinal-anexo-extensao-dupla-titulo = Als Dokument getarnter Anhang
sinal-anexo-extensao-dupla-explicacao = „{ $nome }“ sieht aus wie eine .{ $parece }-Datei, ist aber eine .{ $ext }-Datei. Das ist ein klassischer Trick, um Viren zu verstecken.
sinal-anexo-perigoso-titulo = Anhang .{ $ext }
sinal-anexo-perigoso-explicacao = .{ $ext }-Dateien starten Programme oder öffnen gefälschte Anmeldeseiten. Öffnen Sie „{ $nome }“ nicht.
sinal-anexo-com-macro-titulo = Dokument mit Makros
sinal-anexo-com-macro-explicacao = „{ $nome }“ ist ein Office-Dokument mit Makros, die Programme installieren können. Klicken Sie nicht auf „Inhalt aktivieren“.
sinal-anexo-compactado-titulo = Komprimierter Anhang
sinal-anexo-compactado-explicacao = „{ $nome }“ verbirgt seinen Inhalt. Öffnen Sie ihn nur, wenn Sie diese Datei erwartet haben.

## Boleto

boleto-banco-fora-da-lista = Bank nicht in der Liste der App
boleto-tipo-bancario = Bank-Boleto
boleto-tipo-arrecadacao = Versorgungsrechnung oder Steuer
boleto-valor-fora-da-linha = steht nicht in der Zeile
boleto-pdf-nao-abriu = das PDF ließ sich nicht öffnen (ist es beschädigt oder mit Passwort geschützt?)
boleto-pdf-sem-linha = wir haben die Zahlenzeile im Text des PDF nicht gefunden. Kopieren Sie die Zeile (die Ziffern über dem Strichcode) und fügen Sie sie in die App ein
boleto-pdf-sem-leitor = der PDF-Leser, der zur App gehört, fehlt oder ließ sich nicht starten; das Problem liegt nicht an Ihrer Datei. Installieren Sie die App neu
boleto-pdf-pesado-demais = das PDF ist zu aufwendig, um es sicher zu lesen. Kopieren Sie die Zeile (die Ziffern über dem Strichcode) und fügen Sie sie in die App ein
segmento-prefeitura = Stadtverwaltung
segmento-saneamento = Wasser und Abwasser
segmento-energia = Strom und Gas
segmento-telecomunicacoes = Telekommunikation
segmento-governo = Behörde
segmento-carne = Ratenheft oder anderes Unternehmen
segmento-multa = Verkehrsbußgeld
segmento-banco = Bankinterne Verwendung
sinal-boleto-ilegivel-titulo = Keine Boleto-Zeile
sinal-boleto-ilegivel-explicacao = Die Zahlenzeile eines Boletos hat 47 Ziffern (Bank-Boleto) oder 48 (Versorgungsrechnungen und Steuern, die mit 8 beginnen). Prüfen Sie, ob sie vollständig kopiert wurde.
sinal-boleto-confere-titulo = Die Prüfziffern stimmen
sinal-boleto-confere-explicacao = Die Zeile enthält keinen Tippfehler. Das beweist nicht, dass der Boleto vom richtigen Unternehmen ist: Ein Betrüger kann einen echten Boleto auf sein eigenes Konto ausstellen.
sinal-boleto-nao-confere-titulo = Die Zahlenzeile stimmt nicht
sinal-boleto-nao-confere-explicacao = Die Prüfziffern passen nicht: Entweder wurde die Zeile falsch kopiert oder der Boleto wurde manipuliert. Zahlen Sie nicht. Prüfen Sie Ihre Eingabe oder holen Sie sich eine Zweitschrift auf der offiziellen Website des Rechnungsstellers.
sinal-boleto-intermediador-titulo = Von einem Zahlungsinstitut ausgestellt
sinal-boleto-intermediador-explicacao = Diese Bank stellt Boletos für jede Person und jedes Geschäft mit Konto dort aus. Das kann normal sein (viele Geschäfte nutzen sie), aber prüfen Sie den Begünstigten genau.
sinal-banco-desconhecido-titulo = Bank nicht in der Liste der App
sinal-banco-desconhecido-explicacao = Der Bankcode gehört nicht zu den häufigsten. Prüfen Sie vor dem Bezahlen den Namen der Bank in der App.
sinal-valor-diferente-titulo = Der Betrag ist nicht der erwartete
sinal-valor-diferente-explicacao = Die Zeile nennt { $linha }, Sie haben aber { $esperado } erwartet. Ein manipulierter Boleto ändert meist den Betrag und den Empfänger.
sinal-boleto-vencido-titulo = Überfälliger Boleto
sinal-boleto-vencido-explicacao = Er war am { $data } fällig. Um ihn mit Zinsen zu bezahlen, nehmen Sie besser eine Zweitschrift von der Website oder aus der App des Rechnungsstellers.

## PIX

chave-tipo-email = E-Mail
chave-tipo-telefone = Telefon
chave-tipo-aleatoria = Zufallsschlüssel
pix-valor-em-aberto = offen (Sie geben ihn ein)
sinal-chave-cpf-titulo = Der Schlüssel ist eine CPF (Privatperson)
sinal-chave-cpf-explicacao = Das Geld geht an eine Person, nicht an ein Unternehmen. Stammt die Forderung von einem Geschäft, einer Bank oder einer Behörde, seien Sie misstrauisch.
sinal-cpf-invalido-titulo = Eine CPF, die es nicht gibt
sinal-cpf-invalido-explicacao = Die letzten Ziffern dieser CPF stimmen nicht. Es kann ein Tippfehler oder eine erfundene Nummer sein (eine Telefonnummer wird mit +55 davor geschrieben).
sinal-cnpj-invalido-titulo = Eine CNPJ, die es nicht gibt
sinal-cnpj-invalido-explicacao = Die letzten Ziffern dieser CNPJ stimmen nicht. Es kann ein Tippfehler oder eine erfundene Nummer sein.
sinal-chave-telefone-estrangeiro-titulo = Telefonnummer aus einem anderen Land
sinal-chave-telefone-estrangeiro-explicacao = Ein PIX-Telefonschlüssel ist immer brasilianisch (+55). Dieser ist es nicht.
sinal-marca-em-email-gratis-titulo = Nutzt den Namen { $marca } in einer gewöhnlichen E-Mail-Adresse
sinal-marca-em-email-gratis-explicacao = Der Schlüssel ist eine E-Mail-Adresse bei { $dominio }, die jeder anlegen kann. { $marca } nimmt so keine Zahlungen an.
sinal-chave-aleatoria-titulo = Zufallsschlüssel
sinal-chave-aleatoria-explicacao = Der Schlüssel allein verrät nicht, wem er gehört. Vor dem Bestätigen zeigt die App der Bank den Namen des Empfängers und einen Teil der CPF oder CNPJ: Prüfen Sie in Ruhe.
sinal-pix-alterado-titulo = PIX-Code verändert oder unvollständig
sinal-pix-alterado-explicacao = Der Prüfcode am Ende passt nicht zum Rest: Der Code wurde gekürzt, von Hand bearbeitet oder manipuliert. Bitten Sie den Empfänger direkt um einen neuen Code.
sinal-pix-integro-titulo = PIX-Code unverändert
sinal-pix-integro-explicacao = Der Prüfcode stimmt: Der Code wurde nach seiner Erstellung weder gekürzt noch bearbeitet. Ob der Empfänger der erwartete ist, sagt das nicht.
sinal-pix-dinamico-titulo = PIX von einer Bank oder einem Geschäft erzeugt (dynamisch)
sinal-pix-dinamico-explicacao = Betrag und Empfänger kommen aus dem System des Rechnungsstellers. Prüfen Sie vor dem Bestätigen den Namen des Empfängers in der App.
sinal-pix-sem-conta-titulo = Code ohne PIX-Daten
sinal-pix-sem-conta-explicacao = Der Code hat die Form eines Zahlungs-QR-Codes, enthält aber keinen PIX-Teil. Zahlen Sie nicht damit.

## Im Ergebnis angezeigte Daten

dado-tipo = Art
dado-banco-que-recebe = Empfangende Bank
dado-segmento = Segment
dado-valor = Betrag
dado-vencimento = Fälligkeit
dado-tipo-da-chave = Art des Schlüssels
dado-quem-recebe = Empfänger
dado-cidade = Stadt
dado-chave = Schlüssel
dado-descricao = Beschreibung
dado-gerado-por = Erzeugt von
dado-leva-para = Führt zu
dado-site-de-verdade = Echte Website
dado-escrito-com-as-letras = Geschrieben mit den Buchstaben
dado-link-leva-para = Link führt zu
dado-links-levam-para = Links führen zu
dado-remetente = Echter Absender
dado-nome-que-aparece = Angezeigter Name
dado-assunto = Betreff
dado-respostas-vao-para = Antworten gehen an
dado-verificacao = Absenderprüfung
dado-anexos = Anhänge
dado-enviado-em = Gesendet am
dado-existe-desde = { $dominio } existiert seit

## Fehler

formato-grande-demais = Datei zu groß (höchstens 50 MB)
formato-texto-grande-demais = Text zu lang (höchstens 50 MB)
formato-msg-outlook = .msg-Datei von Outlook: Speichern Sie die E-Mail als .eml (in Outlook: Datei > Speichern unter) oder ziehen Sie sie aus Outlook im Web auf den Desktop
formato-nao-e-email = sieht nicht wie eine E-Mail aus (.eml)
formato-partes-demais = E-Mail mit zu vielen Teilen, um sie sicher zu prüfen
formato-cabecalho-grande-demais = E-Mail mit zu großem Header, um sie sicher zu prüfen
formato-grupos-demais = E-Mail mit zu vielen Adressgruppen, um sie sicher zu prüfen
formato-fronteiras-demais = E-Mail mit zu vielen Zeilen, die mit „--“ beginnen, in verschachtelten Teilen, um sie sicher zu prüfen

## Ich bin auf Betrug hereingefallen

ja-cai-1-titulo = Per PIX bezahlt
ja-cai-1-texto = Rufen Sie sofort Ihre Bank an (Nummer auf der Rückseite der Karte oder Chat in der App) und verlangen Sie die Rückerstattung über MED, den besonderen Rückgabemechanismus des PIX. Je früher, desto besser die Chance, denn die Bank kann das Geld auf dem Konto des Empfängers sperren. Der Antrag ist bis 80 Tage nach dem PIX möglich.
ja-cai-2-titulo = Boleto oder per Karte bezahlt
ja-cai-2-texto = Benachrichtigen Sie sofort die Bank und widersprechen Sie der Zahlung. Lassen Sie bei einer Karte diese sperren und eine neue ausstellen. Bewahren Sie den Beleg auf.
ja-cai-3-titulo = Passwort, Code oder Kartendaten weitergegeben
ja-cai-3-texto = Ändern Sie das Passwort über die offizielle App, sperren Sie die Karte in der App und benachrichtigen Sie die Bank. War es der WhatsApp-Code, melden Sie sich mit Ihrer Nummer neu bei WhatsApp an und aktivieren Sie die Verifizierung in zwei Schritten.
ja-cai-4-titulo = Auf Aufforderung eine App installiert
ja-cai-4-texto = Trennen Sie das Gerät vom Internet (Flugmodus), deinstallieren Sie die App und rufen Sie die Bank von einem anderen Telefon aus an. Ändern Sie danach Ihre Passwörter.
ja-cai-5-titulo = WhatsApp- oder Social-Media-Konto gestohlen
ja-cai-5-texto = Sagen Sie Ihren Kontakten über einen anderen Kanal, dass nicht Sie um Geld bitten. Fordern Sie das Konto über die App selbst und deren Support-E-Mail zurück.
ja-cai-6-titulo = Erstatten Sie Anzeige
ja-cai-6-texto = In den meisten brasilianischen Bundesstaaten kann die Anzeige (boletim de ocorrência) online bei der virtuellen Wache der Polícia Civil erstattet werden. Bringen Sie die Bildschirmfotos, den Beleg und den Bericht dieser Prüfung mit (oder hängen Sie sie an).
ja-cai-7-titulo = Bewahren Sie die Beweise auf
ja-cai-7-texto = Löschen Sie weder den Chat noch die E-Mails oder Belege. Machen Sie Bildschirmfotos, die das Datum und die Nummer des Absenders zeigen.

## Bericht (HTML)

relatorio-titulo = Betrugsprüfung
relatorio-nome-padrao = Prüfung
relatorio-encontrou = Was die Prüfung gefunden hat
relatorio-sinais = Anzeichen
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = Auszug: „{ $trecho }“
relatorio-o-que-fazer = Was jetzt zu tun ist
relatorio-ja-cai = Wenn Sie schon geklickt, gezahlt oder Daten weitergegeben haben
relatorio-conferido = Was geprüft wurde
relatorio-rodape = Automatische Prüfung auf Ihrem Computer nach Regeln (typische Betrugsphrasen, Adressen, die Marken nachahmen, Prüfziffern). Sie zeigt Anzeichen auf und gibt keine Gewissheit: Ein neuer Betrug kann ohne Anzeichen durchgehen, und eine echte Nachricht kann einige zeigen. Fragen Sie im Zweifel über den offiziellen Kanal nach.
relatorio-nomes-ocupados = zu viele Namen schon vergeben

## App (Befehle der Bildschirme)

msg-nao-e-relatorio = kein Bericht: { $caminho }
msg-endereco-nao-permitido = Adresse nicht erlaubt
msg-historico-em-uso = ein anderes Fenster des Programms verwendet den Verlauf. Schließen Sie dieses Fenster und versuchen Sie es erneut
