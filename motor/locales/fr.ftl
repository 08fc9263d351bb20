# Marlowen Korvane : phrases du moteur d'analyse, en français.
# Seule l'interface change de langue : les phrases d'arnaque que le moteur recherche restent dans le code,
# et boleto, PIX, CPF et CNPJ sont brésiliens dans toutes les langues.

## Types de ce qui a été vérifié

tipo-mensagem = Message
tipo-link = Lien
tipo-email = E-mail
tipo-boleto = Boleto
tipo-pix = Code PIX
tipo-chave-pix = Clé PIX
tipo-dominio = Domaine

## Résultat

resumo-alto = Signes forts d'arnaque. Ne cliquez pas, ne payez pas et ne communiquez ni codes ni mots de passe.
resumo-atencao = Il y a des signes d'alerte. Vérifiez par un autre moyen avant de cliquer, de payer ou de répondre.
resumo-sem-sinais = Nous n'avons trouvé aucun signe d'arnaque connu. Cela ne garantit pas que ce soit sûr : en cas de doute, vérifiez par le canal officiel.
risco-alto = Risque élevé
risco-atencao = Attention
risco-sem-sinais = Aucun signe connu
gravidade-grave = Grave
gravidade-atencao = Attention
gravidade-bom = Favorable
gravidade-info = Information

## Conseils

conselho-geral = En cas de doute, ne répondez pas par le même canal. Cherchez vous-même le contact officiel (l'application de la banque, le site tapé à la main, le numéro au dos de la carte) et posez la question.
conselho-ligar-numero-antigo = Appelez la personne au numéro que vous aviez déjà, par un appel vocal et non par message. Ne payez pas vers un nouveau numéro sans lui avoir parlé.
conselho-falsa-central = Raccrochez et appelez vous-même la banque, au numéro au dos de la carte ou via son application. Une banque ne demande jamais de virer de l'argent vers un prétendu compte sécurisé.
conselho-codigo = Ne donnez le code à personne. Dans WhatsApp, activez la vérification en deux étapes dans Paramètres > Compte > Vérification en deux étapes.
conselho-encomenda = Suivez le colis en tapant vous-même le numéro de suivi sur le site ou l'application officielle de la poste ou du transporteur.
conselho-nao-abra-links = N'ouvrez pas les liens du message. Si besoin, allez par vous-même sur le site ou l'application officielle.
conselho-beneficiario = Avant de payer, lisez dans l'application de la banque le nom et le CNPJ du destinataire (le bénéficiaire). Si ce n'est pas l'entreprise qui vous a facturé, ne payez pas et obtenez un duplicata sur son site ou son application officielle.
conselho-beneficiario-arrecadacao = Avant de payer, vérifiez dans l'application de la banque le nom de l'entreprise ou de l'organisme qui reçoit le paiement. Les factures d'électricité, d'eau et les impôts ont un duplicata sur le site officiel.
conselho-confirmar-pix = Avant de confirmer le PIX, lisez dans l'application de la banque le nom et le CPF ou le CNPJ du destinataire. Annulez si ce n'est pas la personne attendue.
conselho-anexos = N'ouvrez pas les pièces jointes d'e-mails suspects. Si l'affaire est importante, allez par vous-même sur le site ou l'application de l'entreprise.
conselho-endereco-oficial = Pour contacter { $marca }, tapez vous-même l'adresse officielle ({ $oficial }) ou utilisez l'application officielle.
conselho-endereco-verdadeiro = La véritable adresse de { $marca } est { $oficial }. Ne passez pas par le lien.
conselho-nao-instale = N'installez pas d'applications reçues par lien. Téléchargez uniquement depuis la boutique officielle (Google Play, App Store) ou depuis le site officiel que vous avez tapé vous-même.
conselho-ja-abriu-link = Si vous avez déjà ouvert le lien et saisi un mot de passe ou les données de votre carte, changez le mot de passe maintenant et prévenez la banque au numéro au dos de la carte.

## Tactiques des messages

sinal-urgencia-titulo = Urgence et menaces
sinal-urgencia-explicacao = Les arnaques créent l'urgence (aujourd'hui, blocage, dernière chance) pour que vous agissiez avant de réfléchir. Les entreprises sérieuses laissent du temps et proposent d'autres canaux.
sinal-pede-codigo-titulo = Demande un code ou un mot de passe
sinal-pede-codigo-explicacao = Aucune banque, boutique, application ou administration ne demande le code reçu par SMS, le mot de passe ou le jeton. Qui a le code entre dans le compte : c'est ainsi que l'on vole des comptes WhatsApp.
sinal-pede-dinheiro-titulo = Demande un paiement ou un virement
sinal-pede-dinheiro-explicacao = Le message demande un PIX, un virement, un boleto, une carte cadeau ou des cryptomonnaies. Avant de payer, vérifiez auprès de la personne par un autre moyen (un appel au numéro que vous aviez déjà, l'application officielle).
sinal-numero-novo-titulo = « J'ai changé de numéro »
sinal-numero-novo-explicacao = Quelqu'un se présente comme un proche ou un ami avec un nouveau numéro. C'est le début de l'arnaque la plus courante sur WhatsApp, bientôt suivie d'une demande d'argent.
sinal-premio-titulo = Prix, gain ou argent facile
sinal-premio-explicacao = Un prix d'un tirage auquel vous n'avez pas participé, un gain garanti, un revenu d'appoint facile ou de l'argent oublié sont des appâts. Pour payer, on vous demande toujours des frais ou vos données.
sinal-falsa-central-titulo = Parle au nom de la banque ou de la sécurité
sinal-falsa-central-explicacao = Un achat suspect, un service de sécurité et la mise à jour de vos données sont les phrases du faux conseiller bancaire. Raccrochez et appelez vous-même le numéro au dos de la carte.
sinal-falsa-entrega-titulo = Colis bloqué ou frais de livraison
sinal-falsa-entrega-explicacao = Les messages de colis retenu qui font payer des frais par lien sont faux. La poste et les transporteurs ne font payer les taxes d'importation que sur leur site ou leur application officielle, et presque jamais par SMS.
sinal-ameaca-oficial-titulo = Menace avec une dette, une amende ou un document
sinal-ameaca-oficial-explicacao = Un CPF annulé, une amende, une dette, un procès ou une convocation par message sont des appâts. Les administrations préviennent par le portail officiel du gouvernement ou par courrier, et ne demandent jamais de paiement par lien sur WhatsApp.
sinal-acesso-remoto-titulo = Demande d'installer une application ou de donner l'accès
sinal-acesso-remoto-explicacao = Vous demander d'installer AnyDesk, TeamViewer ou une « application de sécurité » est l'arnaque de la main fantôme : avec elle, l'escroc prend le contrôle du téléphone et fait des virements.
sinal-segredo-titulo = Demande le secret
sinal-segredo-explicacao = « N'en parle à personne » sert à empêcher qu'une personne de confiance repère l'arnaque à temps.
sinal-emprego-facil-titulo = Emploi ou tâche payée trop facile
sinal-emprego-facil-explicacao = Être payé pour aimer des vidéos, noter des produits ou accomplir des tâches, c'est l'arnaque aux tâches : d'abord de petits paiements, puis on vous demande un dépôt pour débloquer le reste.
sinal-sms-de-codigo-titulo = Ressemble au SMS contenant un code d'accès
sinal-sms-de-codigo-explicacao = Ces messages sont envoyés par l'application ou la banque elle-même. Ne donnez le code à personne. Si vous ne venez pas de le demander, quelqu'un a tenté d'entrer dans votre compte : changez le mot de passe et activez la vérification en deux étapes.
sinal-golpe-numero-novo-titulo = Scénario de l'arnaque au nouveau numéro
sinal-golpe-numero-novo-explicacao = Un changement de numéro suivi d'une demande d'argent, c'est l'arnaque du faux proche. Avant tout PIX, appelez la personne à son ancien numéro ou posez une question dont elle seule connaît la réponse.
sinal-dinheiro-com-pressa-titulo = De l'argent, et vite
sinal-dinheiro-com-pressa-explicacao = Une demande de paiement accompagnée d'urgence ou de secret est la combinaison la plus fréquente dans les arnaques. Quelqu'un dont la demande est légitime attend que vous vérifiiez.
sinal-taxa-para-receber-titulo = Payer pour recevoir
sinal-taxa-para-receber-explicacao = Un prix, une indemnité ou de l'argent à recevoir qui exige d'abord des frais est toujours une arnaque : un vrai payeur les déduit du montant au lieu de les faire payer d'avance.
sinal-golpe-da-tarefa-titulo = Scénario de l'arnaque aux tâches
sinal-golpe-da-tarefa-explicacao = Un travail facile qui demande un dépôt, une recharge ou un passage de niveau pour débloquer les gains est une arnaque. Aucun emploi ne vous fait payer pour travailler.
sinal-telefone-estrangeiro-titulo = Numéro d'un autre pays
sinal-telefone-estrangeiro-explicacao = Le numéro porte l'indicatif d'un autre pays. Les escrocs utilisent des numéros étrangers sur WhatsApp, alors que les proches, les banques et les commerces au Brésil utilisent le +55.

## Liens

sinal-link-ilegivel-titulo = Adresse étrange
sinal-link-ilegivel-explicacao = L'adresse ne suit pas la forme normale d'un lien. Ne la copiez pas et ne l'ouvrez pas.
sinal-link-sem-destino-titulo = Adresse étrange
sinal-link-sem-destino-explicacao = Impossible de comprendre où mène le lien.
sinal-esquema-perigoso-titulo = Ce n'est pas un lien vers une page
sinal-esquema-perigoso-explicacao = L'adresse exécute une commande ou ouvre un fichier au lieu d'ouvrir un site. Il n'y a aucune raison légitime d'envoyer un tel lien.
sinal-arroba-no-link-titulo = Le vrai site est ce qui suit le @
sinal-arroba-no-link-explicacao = Tout ce qui précède le @ est ignoré par le navigateur. Ce lien mène à { $host }, et non à « { $usuario } ».
sinal-ip-no-lugar-do-nome-titulo = Un numéro à la place du nom du site
sinal-ip-no-lugar-do-nome-explicacao = Les banques, les commerces et les administrations utilisent des noms. Un lien qui n'est qu'un numéro (IP) mène souvent à une page improvisée.
sinal-dominio-oficial-titulo = Adresse officielle de { $marca }
sinal-dominio-oficial-explicacao = Le lien mène à un site de l'entreprise elle-même. Un faux message peut cependant utiliser un vrai lien pour inspirer confiance : vérifiez le reste du message.
sinal-marca-em-dominio-alheio-titulo = Utilise le nom de { $marca } sur un site qui n'est pas le sien
sinal-marca-em-dominio-alheio-explicacao = L'adresse contient « { $termo } », mais le vrai site est { $dominio }, qui n'est pas une adresse de { $marca }. C'est l'astuce la plus courante des fausses pages de banques et de boutiques.
sinal-dominio-parecido-titulo = Imite l'adresse de { $marca }
sinal-dominio-parecido-explicacao = { $endereco } ressemble à { $oficial }, mais ce n'est pas elle : une lettre est changée, ajoutée ou vient d'un autre alphabet. Ces adresses sont faites pour tromper ceux qui lisent vite.
sinal-outra-terminacao-titulo = Nom de { $marca } avec une autre terminaison
sinal-outra-terminacao-explicacao = L'adresse officielle est { $oficial } ; { $dominio } se termine autrement et peut appartenir à quelqu'un d'autre.
sinal-letras-de-outro-alfabeto-titulo = Lettres spéciales dans l'adresse
sinal-letras-de-outro-alfabeto-explicacao = L'adresse est écrite avec des lettres spéciales ou d'un autre alphabet ({ $endereco }). Cela peut être légitime pour des sites d'autres pays, mais sert aussi à imiter des noms connus.
sinal-encurtador-titulo = Un lien raccourci cache sa destination
sinal-encurtador-explicacao = Impossible de savoir où il mène sans l'ouvrir. Les entreprises sérieuses envoient rarement des liens raccourcis pour demander des données ou un paiement.
sinal-hospedagem-gratis-titulo = Page créée sur un service gratuit
sinal-hospedagem-gratis-explicacao = L'adresse se trouve sur { $servico }, où n'importe qui crée une page en quelques minutes. Les banques et les boutiques ne servent pas leurs clients sur de telles pages.
sinal-terminacao-suspeita-titulo = Terminaison .{ $tld }
sinal-terminacao-suspeita-explicacao = Les adresses en .{ $tld } sont bon marché et très utilisées dans les arnaques. Ce n'est pas une preuve, mais cela appelle à la prudence.
sinal-muitos-subdominios-titulo = Adresse beaucoup trop longue
sinal-muitos-subdominios-explicacao = Le début de l'adresse ({ $comeco }) sert à distraire : ce qui compte, c'est la fin, { $dominio }.
sinal-sem-https-titulo = Connexion non sécurisée (http)
sinal-sem-https-explicacao = Le lien commence par http:// et non par https://. Ne saisissez jamais de mot de passe ni de données de carte sur une telle page.
sinal-porta-estranha-titulo = Adresse avec un numéro de port
sinal-porta-estranha-explicacao = Le lien utilise le port { $porta }, ce qui est rare pour les sites d'entreprises.
sinal-baixa-programa-titulo = Le lien télécharge un programme (.{ $ext })
sinal-baixa-programa-explicacao = L'ouvrir installe ou lance un programme. C'est ainsi que les escrocs installent des virus et des logiciels d'accès à distance sur un téléphone ou un ordinateur.
sinal-baixa-compactado-titulo = Le lien télécharge un fichier compressé (.{ $ext })
sinal-baixa-compactado-explicacao = Les fichiers compressés cachent leur contenu et servent à diffuser des virus. Ne l'ouvrez que si vous attendiez ce fichier de la part de quelqu'un que vous connaissez.

## Âge du domaine (recherche en ligne)

sinal-idade-desconhecida-titulo = Âge de { $dominio } inconnu
sinal-idade-desconhecida-explicacao = L'enregistrement du domaine n'indique pas sa date de création.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } a été créé aujourd'hui
    [1] { $dominio } a été créé il y a { $dias } jour
   *[other] { $dominio } a été créé il y a { $dias } jours
}
sinal-dominio-novo-explicacao = Les sites d'arnaque sont enregistrés quelques jours avant d'être utilisés et disparaissent peu après. Une entreprise connue n'a pas de site de moins d'un mois.
sinal-dominio-recente-titulo = { $dominio } a moins de 6 mois
sinal-dominio-recente-explicacao = Il a été enregistré le { $data }. Un site récent appelle à la prudence, surtout s'il se dit d'une entreprise ancienne.
sinal-dominio-antigo-titulo = { $dominio } existe depuis plus de 6 mois
sinal-dominio-antigo-explicacao = Il a été enregistré le { $data }. L'âge ne prouve pas qu'il soit fiable, mais les arnaques utilisent souvent des domaines récents.
rede-dominio-invalido = domaine invalide : { $dominio }
rede-servico-respondeu = le service a répondu { $status }

## E-mail

email-de = De
sinal-nome-de-marca-remetente-alheio-titulo = Se dit { $marca }, mais l'e-mail vient d'ailleurs
sinal-nome-de-marca-remetente-alheio-explicacao = Le nom affiché est « { $nome } », mais l'adresse réelle est { $endereco }, qui n'appartient pas à { $marca }. N'importe qui peut choisir le nom affiché.
sinal-endereco-falso-no-nome-titulo = Le nom de l'expéditeur se fait passer pour une autre adresse
sinal-endereco-falso-no-nome-explicacao = Le nom affiche { $outro }, mais l'expéditeur est { $endereco }.
sinal-responder-para-outro-titulo = Si vous répondez, la réponse part vers une autre adresse
sinal-responder-para-outro-explicacao = L'e-mail vient de { $remetente }, mais la réponse part vers { $resposta }. Les escrocs font cela pour échanger avec vous hors de l'adresse qu'ils prétendent avoir.
sinal-dmarc-falhou-titulo = L'expéditeur a échoué à la vérification (DMARC)
sinal-dmarc-falhou-explicacao = Le serveur qui a reçu l'e-mail l'a vérifié, et le domaine { $dominio } n'a pas autorisé cet envoi. C'est un signe fort d'expéditeur falsifié.
sinal-spf-dkim-falhou-titulo = L'expéditeur a échoué à l'une des vérifications
sinal-spf-dkim-falhou-explicacao = Le serveur destinataire n'a pas pu confirmer que l'e-mail provenait vraiment du domaine de l'expéditeur (SPF ou DKIM). Cela peut être une mauvaise configuration, mais aussi une falsification.
sinal-remetente-aprovado-titulo = Expéditeur confirmé
sinal-remetente-aprovado-explicacao = L'e-mail provient bien de { $dominio }, un domaine officiel. Vérifiez quand même ce qu'il demande.
sinal-sem-verificacao-titulo = Le fichier ne contient pas la vérification de l'expéditeur
sinal-sem-verificacao-explicacao = Sans l'en-tête Authentication-Results, impossible de savoir si l'expéditeur est authentique. Pour enregistrer l'e-mail, utilisez la fonction de votre messagerie qui télécharge le message complet ou affiche l'original, afin qu'il garde tous ses en-têtes.
sinal-link-disfarcado-titulo = Le lien affiche un site et mène à un autre
sinal-link-disfarcado-explicacao = Le texte du lien est { $mostrado }, mais un clic mène à { $destino }.
sinal-anexo-extensao-dupla-titulo = Pièce jointe déguisée en document
sinal-anexo-extensao-dupla-explicacao = « { $nome } » ressemble à un .{ $parece }, mais c'est un .{ $ext }. C'est une astuce classique pour cacher des virus.
sinal-anexo-perigoso-titulo = Pièce jointe .{ $ext }
sinal-anexo-perigoso-explicacao = Les fichiers .{ $ext } lancent des programmes ou ouvrent de fausses pages de connexion. N'ouvrez pas « { $nome } ».
sinal-anexo-com-macro-titulo = Document avec macros
sinal-anexo-com-macro-explicacao = « { $nome } » est un document Office avec des macros, qui peuvent installer des programmes. Ne cliquez pas sur « Activer le contenu ».
sinal-anexo-compactado-titulo = Pièce jointe compressée
sinal-anexo-compactado-explicacao = « { $nome } » cache son contenu. Ne l'ouvrez que si vous attendiez ce fichier.

## Boleto

boleto-banco-fora-da-lista = banque absente de la liste de l'application
boleto-tipo-bancario = Boleto bancaire
boleto-tipo-arrecadacao = Facture de services ou impôt
boleto-valor-fora-da-linha = absent de la ligne
boleto-pdf-nao-abriu = impossible d'ouvrir le PDF (est-il endommagé ou protégé par un mot de passe ?)
boleto-pdf-sem-linha = nous n'avons pas trouvé la ligne numérique dans le texte du PDF. Copiez la ligne (les chiffres au-dessus du code-barres) et collez-la dans l'application
boleto-pdf-sem-leitor = le lecteur PDF fourni avec l'application est absent ou n'a pas pu démarrer ; le problème ne vient pas de votre fichier. Réinstallez l'application
boleto-pdf-pesado-demais = le PDF est trop lourd pour être lu en toute sécurité. Copiez la ligne (les chiffres au-dessus du code-barres) et collez-la dans l'application
segmento-prefeitura = Mairie
segmento-saneamento = Assainissement (eau et égouts)
segmento-energia = Électricité et gaz
segmento-telecomunicacoes = Télécommunications
segmento-governo = Organisme public
segmento-carne = Carnet de paiement ou autre entreprise
segmento-multa = Amende de circulation
segmento-banco = Usage de la banque
sinal-boleto-ilegivel-titulo = Ce n'est pas une ligne de boleto
sinal-boleto-ilegivel-explicacao = La ligne numérique d'un boleto a 47 chiffres (boleto bancaire) ou 48 (factures de services et impôts, qui commencent par 8). Vérifiez qu'elle a été copiée en entier.
sinal-boleto-confere-titulo = Les chiffres de contrôle concordent
sinal-boleto-confere-explicacao = La ligne ne contient pas d'erreur de saisie. Cela ne prouve pas que le boleto vient de la bonne entreprise : un escroc peut émettre un vrai boleto sur son propre compte.
sinal-boleto-nao-confere-titulo = La ligne numérique ne concorde pas
sinal-boleto-nao-confere-explicacao = Les chiffres de contrôle ne concordent pas : soit la ligne a été mal copiée, soit le boleto a été falsifié. Ne payez pas. Vérifiez la saisie ou obtenez un duplicata sur le site officiel de l'émetteur.
sinal-boleto-intermediador-titulo = Émis par un établissement de paiement
sinal-boleto-intermediador-explicacao = Cette banque émet des boletos pour toute personne ou boutique qui y a un compte. Cela peut être normal (beaucoup de boutiques l'utilisent), mais vérifiez attentivement le bénéficiaire.
sinal-banco-desconhecido-titulo = Banque hors de la liste de l'application
sinal-banco-desconhecido-explicacao = Le code de la banque ne fait pas partie des plus courants. Vérifiez le nom de la banque dans l'application avant de payer.
sinal-valor-diferente-titulo = Le montant n'est pas celui attendu
sinal-valor-diferente-explicacao = La ligne indique { $linha }, alors que vous attendiez { $esperado }. Un boleto falsifié change généralement le montant et le bénéficiaire.
sinal-boleto-vencido-titulo = Boleto échu
sinal-boleto-vencido-explicacao = L'échéance était le { $data }. Pour le payer avec les intérêts, préférez un duplicata sur le site ou l'application de l'émetteur.

## PIX

chave-tipo-email = e-mail
chave-tipo-telefone = téléphone
chave-tipo-aleatoria = clé aléatoire
pix-valor-em-aberto = libre (vous le saisissez)
sinal-chave-cpf-titulo = La clé est un CPF (personne physique)
sinal-chave-cpf-explicacao = L'argent va à une personne, pas à une entreprise. Si la demande vient d'une boutique, d'une banque ou d'une administration, méfiez-vous.
sinal-cpf-invalido-titulo = Un CPF qui n'existe pas
sinal-cpf-invalido-explicacao = Les derniers chiffres de ce CPF ne concordent pas. C'est peut-être une erreur de saisie ou un numéro inventé (un numéro de téléphone s'écrit précédé de +55).
sinal-cnpj-invalido-titulo = Un CNPJ qui n'existe pas
sinal-cnpj-invalido-explicacao = Les derniers chiffres de ce CNPJ ne concordent pas. C'est peut-être une erreur de saisie ou un numéro inventé.
sinal-chave-telefone-estrangeiro-titulo = Téléphone d'un autre pays
sinal-chave-telefone-estrangeiro-explicacao = Une clé PIX téléphone est toujours brésilienne (+55). Celle-ci ne l'est pas.
sinal-marca-em-email-gratis-titulo = Utilise le nom de { $marca } dans une adresse e-mail ordinaire
sinal-marca-em-email-gratis-explicacao = La clé est une adresse e-mail chez { $dominio }, que n'importe qui peut créer. { $marca } ne reçoit pas de paiements ainsi.
sinal-chave-aleatoria-titulo = Clé aléatoire
sinal-chave-aleatoria-explicacao = La clé seule ne dit pas à qui elle appartient. Avant de confirmer, l'application de la banque affiche le nom du destinataire et une partie du CPF ou du CNPJ : vérifiez calmement.
sinal-pix-alterado-titulo = Code PIX modifié ou incomplet
sinal-pix-alterado-explicacao = Le code de contrôle final ne correspond pas au reste : le code a été coupé, modifié à la main ou falsifié. Demandez directement un nouveau code au destinataire.
sinal-pix-integro-titulo = Code PIX intact
sinal-pix-integro-explicacao = Le code de contrôle concorde : le code n'a été ni coupé ni modifié après sa création. Cela ne dit pas si le destinataire est bien celui que vous attendez.
sinal-pix-dinamico-titulo = PIX généré par une banque ou une boutique (dynamique)
sinal-pix-dinamico-explicacao = Le montant et le destinataire viennent du système de l'émetteur. Vérifiez le nom du destinataire dans l'application avant de confirmer.
sinal-pix-sem-conta-titulo = Code sans les données du PIX
sinal-pix-sem-conta-explicacao = Le code a la forme d'un QR code de paiement, mais ne contient pas la partie PIX. Ne payez pas avec.

## Données affichées dans le résultat

dado-tipo = Type
dado-banco-que-recebe = Banque bénéficiaire
dado-segmento = Segment
dado-valor = Montant
dado-vencimento = Échéance
dado-tipo-da-chave = Type de clé
dado-quem-recebe = Destinataire
dado-cidade = Ville
dado-chave = Clé
dado-descricao = Description
dado-gerado-por = Généré par
dado-leva-para = Mène à
dado-site-de-verdade = Vrai site
dado-escrito-com-as-letras = Écrit avec les lettres
dado-link-leva-para = Le lien mène à
dado-links-levam-para = Les liens mènent à
dado-remetente = Véritable expéditeur
dado-nome-que-aparece = Nom affiché
dado-assunto = Objet
dado-respostas-vao-para = Les réponses vont à
dado-verificacao = Vérification de l'expéditeur
dado-anexos = Pièces jointes
dado-enviado-em = Envoyé le
dado-existe-desde = { $dominio } existe depuis

## Erreurs

formato-grande-demais = fichier trop volumineux (50 Mo au maximum)
formato-texto-grande-demais = texte trop long (50 Mo au maximum)
formato-msg-outlook = fichier .msg d'Outlook : enregistrez l'e-mail au format .eml (dans Outlook : Fichier > Enregistrer sous) ou faites-le glisser depuis Outlook sur le web vers le bureau
formato-nao-e-email = ne ressemble pas à un e-mail (.eml)
formato-partes-demais = e-mail comportant trop de parties pour être vérifié en toute sécurité
formato-cabecalho-grande-demais = e-mail dont l'en-tête est trop volumineux pour être vérifié en toute sécurité
formato-grupos-demais = e-mail comportant trop de groupes d'adresses pour être vérifié en toute sécurité
formato-fronteiras-demais = e-mail comportant trop de lignes commençant par « -- » dans des parties imbriquées pour être vérifié en toute sécurité

## Je me suis fait arnaquer

ja-cai-1-titulo = Vous avez payé par PIX
ja-cai-1-texto = Appelez tout de suite votre banque (numéro au dos de la carte ou messagerie de l'application) et demandez le remboursement par le MED, le mécanisme spécial de restitution du PIX. Plus c'est tôt, meilleures sont les chances, car la banque peut bloquer l'argent sur le compte du destinataire. La demande est possible jusqu'à 80 jours après le PIX.
ja-cai-2-titulo = Vous avez payé un boleto ou par carte
ja-cai-2-texto = Prévenez la banque immédiatement et demandez à contester le paiement. Pour une carte, demandez son blocage et une nouvelle carte. Gardez le justificatif.
ja-cai-3-titulo = Vous avez donné un mot de passe, un code ou les données de votre carte
ja-cai-3-texto = Changez le mot de passe via l'application officielle, bloquez la carte dans l'application et prévenez la banque. S'il s'agissait du code WhatsApp, reconnectez-vous à WhatsApp avec votre numéro et activez la vérification en deux étapes.
ja-cai-4-titulo = Vous avez installé une application à la demande de quelqu'un
ja-cai-4-texto = Coupez l'appareil d'internet (mode avion), désinstallez l'application et appelez la banque depuis un autre téléphone. Ensuite, changez vos mots de passe.
ja-cai-5-titulo = On vous a volé votre WhatsApp ou un réseau social
ja-cai-5-texto = Prévenez vos contacts par un autre canal que ce n'est pas vous qui demandez de l'argent. Demandez à récupérer le compte via l'application elle-même et son adresse e-mail d'assistance.
ja-cai-6-titulo = Portez plainte
ja-cai-6-texto = Dans la plupart des États du Brésil, la plainte (boletim de ocorrência) peut se faire en ligne, au commissariat virtuel de la Police civile. Apportez (ou joignez) les captures d'écran, le justificatif et le rapport de cette vérification.
ja-cai-7-titulo = Gardez les preuves
ja-cai-7-texto = N'effacez ni la conversation, ni les e-mails, ni les justificatifs. Faites des captures d'écran qui montrent la date et le numéro de l'expéditeur.

## Rapport (HTML)

relatorio-titulo = Vérification d'arnaque
relatorio-nome-padrao = Vérification
relatorio-encontrou = Ce que la vérification a trouvé
relatorio-sinais = Signes
relatorio-sinal = { $gravidade } : { $titulo }
relatorio-trecho = Extrait : « { $trecho } »
relatorio-o-que-fazer = Que faire maintenant
relatorio-ja-cai = Si vous avez déjà cliqué, payé ou donné des informations
relatorio-conferido = Ce qui a été vérifié
relatorio-rodape = Vérification automatique faite sur votre ordinateur selon des règles (phrases typiques d'arnaque, adresses qui imitent des marques, chiffres de contrôle). Elle signale des indices et ne donne aucune certitude : une nouvelle arnaque peut passer sans signe, et un message authentique peut en présenter. En cas de doute, vérifiez par le canal officiel.
relatorio-nomes-ocupados = trop de noms déjà pris

## Application (commandes des écrans)

msg-nao-e-relatorio = ce n'est pas un rapport : { $caminho }
msg-endereco-nao-permitido = adresse non autorisée
msg-historico-em-uso = une autre fenêtre du programme utilise l'historique. Fermez cette fenêtre et réessayez
