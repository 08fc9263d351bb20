# Marlowen Korvane: frases do motor de análise, em português do Brasil (a referência).
# Só a interface muda de idioma: as frases de golpe que o motor procura ficam no código,
# e boleto, PIX, CPF e CNPJ são brasileiros em todos os idiomas.
# Os outros idiomas têm os mesmos ids e as mesmas variáveis.

## Tipos do que foi conferido

tipo-mensagem = Mensagem
tipo-link = Link
tipo-email = E-mail
tipo-boleto = Boleto
tipo-pix = Código PIX
tipo-chave-pix = Chave PIX
tipo-dominio = Domínio

## Resultado

resumo-alto = Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas.
resumo-atencao = Há sinais de alerta. Confirme por outro caminho antes de clicar, pagar ou responder.
resumo-sem-sinais = Não encontramos sinais conhecidos de golpe. Isso não garante que é seguro: na dúvida, confirme pelo canal oficial.
risco-alto = Risco alto
risco-atencao = Atenção
risco-sem-sinais = Nenhum sinal conhecido
gravidade-grave = Grave
gravidade-atencao = Atenção
gravidade-bom = A favor
gravidade-info = Informação

## Conselhos

conselho-geral = Na dúvida, não responda pelo mesmo canal. Procure você mesmo o contato oficial (app do banco, site digitado à mão, número no verso do cartão) e pergunte.
conselho-ligar-numero-antigo = Ligue para a pessoa no número que você já tinha, em uma chamada de voz, não por mensagem. Não pague para um número novo sem falar com ela.
conselho-falsa-central = Desligue e ligue você mesmo para o banco, no número do verso do cartão ou pelo app. Banco nunca pede para transferir dinheiro para uma suposta conta segura.
conselho-codigo = Não passe o código para ninguém. No WhatsApp, ative a verificação em duas etapas em Configurações > Conta > Confirmação em duas etapas.
conselho-encomenda = Acompanhe a encomenda digitando você mesmo o código de rastreio no site ou app oficial dos Correios ou da transportadora.
conselho-nao-abra-links = Não abra os links da mensagem. Se precisar, entre no site ou app oficial por conta própria.
conselho-beneficiario = Antes de pagar, leia no app do banco o nome e o CNPJ de quem recebe (o beneficiário). Se não for a empresa que cobrou, não pague e pegue a segunda via no site ou app oficial dela.
conselho-beneficiario-arrecadacao = Antes de pagar, confira no app do banco o nome da empresa ou do órgão que recebe. Contas de luz, água e impostos têm segunda via no site oficial.
conselho-confirmar-pix = Antes de confirmar o PIX, leia no app do banco o nome e o CPF ou CNPJ de quem recebe. Cancele se não for quem você espera.
conselho-anexos = Não abra anexos de e-mails suspeitos. Se o assunto for importante, entre no site ou app da empresa por conta própria.
conselho-endereco-oficial = Para falar com { $marca }, digite você mesmo o endereço oficial ({ $oficial }) ou use o app oficial.
conselho-endereco-verdadeiro = O endereço verdadeiro de { $marca } é { $oficial }. Não entre pelo link.
conselho-nao-instale = Não instale aplicativos recebidos por link. Baixe só da loja oficial (Google Play, App Store) ou do site oficial digitado por você.
conselho-ja-abriu-link = Se você já abriu o link e digitou senha ou dados do cartão, troque a senha agora e avise o banco pelo número do verso do cartão.

## Táticas das mensagens

sinal-urgencia-titulo = Pressa e ameaça
sinal-urgencia-explicacao = Golpes criam urgência (hoje, bloqueio, última chance) para você agir antes de pensar. Empresas sérias dão prazo e oferecem outros canais.
sinal-pede-codigo-titulo = Pede código ou senha
sinal-pede-codigo-explicacao = Nenhum banco, loja, aplicativo ou órgão público pede o código que chegou por SMS, a senha ou o token. Quem tem o código entra na sua conta: é assim que roubam contas de WhatsApp.
sinal-pede-dinheiro-titulo = Pede pagamento ou transferência
sinal-pede-dinheiro-explicacao = A mensagem pede PIX, transferência, boleto, cartão-presente ou criptomoeda. Antes de pagar, confirme com quem pediu por outro caminho (uma ligação para o número que você já tinha, o app oficial).
sinal-numero-novo-titulo = "Troquei de número"
sinal-numero-novo-explicacao = Alguém diz ser parente ou amigo com número novo. É o começo do golpe mais comum no WhatsApp, que logo vira um pedido de dinheiro.
sinal-premio-titulo = Prêmio, lucro ou dinheiro fácil
sinal-premio-explicacao = Prêmio de sorteio em que você não se inscreveu, lucro garantido, renda extra fácil ou dinheiro esquecido são iscas. Para liberar o valor, sempre pedem uma taxa ou os seus dados.
sinal-falsa-central-titulo = Fala em nome do banco ou de segurança
sinal-falsa-central-explicacao = Compra suspeita, central de segurança e atualização de cadastro são frases da falsa central. Desligue e ligue você mesmo para o número do verso do cartão.
sinal-falsa-entrega-titulo = Encomenda presa ou taxa de entrega
sinal-falsa-entrega-explicacao = Mensagens de encomenda retida que cobram taxa por link são falsas. Os Correios e as transportadoras só cobram imposto de importação no site ou app oficial, e quase nunca por SMS.
sinal-ameaca-oficial-titulo = Ameaça com dívida, multa ou documento
sinal-ameaca-oficial-explicacao = CPF cancelado, multa, dívida, processo ou intimação por mensagem são iscas. Órgãos públicos avisam pelo portal oficial do governo ou por carta, e nunca pedem pagamento por link no WhatsApp.
sinal-acesso-remoto-titulo = Pede para instalar aplicativo ou dar acesso
sinal-acesso-remoto-explicacao = Pedir para instalar AnyDesk, TeamViewer ou um "app de segurança" é o golpe da mão fantasma: com ele, o golpista controla o celular e faz transferências.
sinal-segredo-titulo = Pede segredo
sinal-segredo-explicacao = "Não conte para ninguém" serve para impedir que alguém de confiança perceba o golpe a tempo.
sinal-emprego-facil-titulo = Emprego ou tarefa paga fácil demais
sinal-emprego-facil-explicacao = Receber para curtir vídeos, avaliar produtos ou cumprir tarefas é o golpe da tarefa: primeiro pagam valores pequenos, depois pedem um depósito para liberar o resto.
sinal-sms-de-codigo-titulo = Parece o SMS com um código de acesso
sinal-sms-de-codigo-explicacao = Mensagens assim são enviadas pelo próprio app ou banco. Não passe o código para ninguém. Se você não acabou de pedir esse código, alguém tentou entrar na sua conta: troque a senha e ative a verificação em duas etapas.
sinal-golpe-numero-novo-titulo = Roteiro do golpe do número novo
sinal-golpe-numero-novo-explicacao = Troca de número seguida de pedido de dinheiro é o golpe do falso parente. Antes de qualquer PIX, ligue para a pessoa no número antigo ou pergunte algo que só ela saberia.
sinal-dinheiro-com-pressa-titulo = Dinheiro com pressa
sinal-dinheiro-com-pressa-explicacao = Pedido de pagamento junto com pressa ou segredo é a combinação mais comum nos golpes. Quem faz um pedido legítimo espera você confirmar.
sinal-taxa-para-receber-titulo = Pagar para receber
sinal-taxa-para-receber-explicacao = Prêmio, indenização ou dinheiro a receber que exige uma taxa antes é sempre golpe: quem paga de verdade desconta do valor, em vez de cobrar primeiro.
sinal-golpe-da-tarefa-titulo = Roteiro do golpe da tarefa
sinal-golpe-da-tarefa-explicacao = Trabalho fácil que pede depósito, recarga ou mudança de nível para liberar os ganhos é golpe. Nenhum emprego cobra para você trabalhar.
sinal-telefone-estrangeiro-titulo = Número de outro país
sinal-telefone-estrangeiro-explicacao = O número tem o código de outro país. Golpistas usam números estrangeiros no WhatsApp, enquanto parentes, bancos e lojas no Brasil usam +55.

## Links

sinal-link-ilegivel-titulo = Endereço estranho
sinal-link-ilegivel-explicacao = O endereço não segue o formato normal de um link. Não copie nem abra.
sinal-link-sem-destino-titulo = Endereço estranho
sinal-link-sem-destino-explicacao = Não foi possível entender para onde o link leva.
sinal-esquema-perigoso-titulo = Não é um link de página
sinal-esquema-perigoso-explicacao = O endereço executa um comando ou abre um arquivo, em vez de abrir um site. Não existe motivo legítimo para mandar um link assim.
sinal-arroba-no-link-titulo = O site real é o que vem depois do @
sinal-arroba-no-link-explicacao = Tudo o que vem antes do @ é ignorado pelo navegador. Este link leva para { $host }, não para "{ $usuario }".
sinal-ip-no-lugar-do-nome-titulo = Número no lugar do nome do site
sinal-ip-no-lugar-do-nome-explicacao = Bancos, lojas e órgãos públicos usam nomes. Um link que é só um número (IP) costuma levar a uma página improvisada.
sinal-dominio-oficial-titulo = Endereço oficial de { $marca }
sinal-dominio-oficial-explicacao = O link leva para um site da própria empresa. Mesmo assim, uma mensagem falsa pode usar um link verdadeiro para parecer confiável: confira o resto da mensagem.
sinal-marca-em-dominio-alheio-titulo = Usa o nome de { $marca } num site que não é dele
sinal-marca-em-dominio-alheio-explicacao = O endereço tem "{ $termo }", mas o site de verdade é { $dominio }, que não é um endereço de { $marca }. É o truque mais comum de página falsa de banco e loja.
sinal-dominio-parecido-titulo = Imita o endereço de { $marca }
sinal-dominio-parecido-explicacao = { $endereco } parece { $oficial }, mas não é: tem letra trocada, a mais ou de outro alfabeto. Endereços assim são feitos para enganar quem lê depressa.
sinal-outra-terminacao-titulo = Nome de { $marca } com outra terminação
sinal-outra-terminacao-explicacao = O endereço oficial é { $oficial }; { $dominio } termina diferente e pode ser de outra pessoa.
sinal-letras-de-outro-alfabeto-titulo = Letras especiais no endereço
sinal-letras-de-outro-alfabeto-explicacao = O endereço é escrito com letras especiais ou de outro alfabeto ({ $endereco }). Pode ser legítimo em sites de outros países, mas também é usado para imitar nomes conhecidos.
sinal-encurtador-titulo = Link encurtado esconde o destino
sinal-encurtador-explicacao = Não dá para saber para onde ele leva sem abrir. Empresas sérias raramente mandam link encurtado pedindo dados ou pagamento.
sinal-hospedagem-gratis-titulo = Página feita num serviço grátis
sinal-hospedagem-gratis-explicacao = O endereço está em { $servico }, onde qualquer pessoa cria uma página em minutos. Banco e loja não atendem clientes por páginas assim.
sinal-terminacao-suspeita-titulo = Terminação .{ $tld }
sinal-terminacao-suspeita-explicacao = Endereços terminados em .{ $tld } são baratos e muito usados em golpes. Não é prova, mas pede cuidado.
sinal-muitos-subdominios-titulo = Endereço comprido demais
sinal-muitos-subdominios-explicacao = O começo do endereço ({ $comeco }) serve para distrair: o que vale é o fim, { $dominio }.
sinal-sem-https-titulo = Sem conexão protegida (http)
sinal-sem-https-explicacao = O link começa com http:// e não https://. Nunca digite senha ou dados de cartão numa página assim.
sinal-porta-estranha-titulo = Endereço com número de porta
sinal-porta-estranha-explicacao = O link usa a porta { $porta }, coisa rara em sites de empresas.
sinal-baixa-programa-titulo = O link baixa um programa (.{ $ext })
sinal-baixa-programa-explicacao = Abrir esse link instala ou executa um programa. É assim que golpistas colocam vírus e programas de acesso remoto no celular ou no computador.
sinal-baixa-compactado-titulo = O link baixa um arquivo compactado (.{ $ext })
sinal-baixa-compactado-explicacao = Arquivos compactados escondem o que há dentro e são usados para espalhar vírus. Só abra se você esperava esse arquivo de alguém que conhece.

## Idade do domínio (consulta na internet)

sinal-idade-desconhecida-titulo = Idade de { $dominio } desconhecida
sinal-idade-desconhecida-explicacao = O registro do domínio não informou a data de criação.
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } foi criado hoje
    [1] { $dominio } foi criado há { $dias } dia
   *[other] { $dominio } foi criado há { $dias } dias
}
sinal-dominio-novo-explicacao = Sites de golpe são registrados poucos dias antes de serem usados e somem logo depois. Uma empresa conhecida não tem site com menos de um mês.
sinal-dominio-recente-titulo = { $dominio } tem menos de 6 meses
sinal-dominio-recente-explicacao = Foi registrado em { $data }. Site recente pede cuidado, principalmente se diz ser de empresa antiga.
sinal-dominio-antigo-titulo = { $dominio } existe há mais de 6 meses
sinal-dominio-antigo-explicacao = Foi registrado em { $data }. Idade não prova que é confiável, mas golpes costumam usar domínios novos.
rede-dominio-invalido = domínio inválido: { $dominio }
rede-servico-respondeu = o serviço respondeu { $status }

## E-mail

email-de = De
sinal-nome-de-marca-remetente-alheio-titulo = Diz ser { $marca }, mas o e-mail vem de outro lugar
sinal-nome-de-marca-remetente-alheio-explicacao = O nome que aparece é "{ $nome }", mas o endereço real é { $endereco }, que não é de { $marca }. Qualquer pessoa escolhe o nome que aparece.
sinal-endereco-falso-no-nome-titulo = O nome do remetente finge ser outro e-mail
sinal-endereco-falso-no-nome-explicacao = O nome mostra { $outro }, mas quem mandou foi { $endereco }.
sinal-responder-para-outro-titulo = Se você responder, vai para outro endereço
sinal-responder-para-outro-explicacao = O e-mail veio de { $remetente }, mas a resposta vai para { $resposta }. Golpistas fazem isso para conversar com você fora do endereço que fingem ter.
sinal-dmarc-falhou-titulo = O remetente foi reprovado (DMARC)
sinal-dmarc-falhou-explicacao = O servidor que recebeu o e-mail conferiu e o domínio { $dominio } não autorizou este envio. É um sinal forte de remetente falsificado.
sinal-spf-dkim-falhou-titulo = O remetente não passou numa das verificações
sinal-spf-dkim-falhou-explicacao = O servidor que recebeu o e-mail não conseguiu confirmar que ele saiu mesmo do domínio do remetente (SPF ou DKIM). Pode ser uma configuração malfeita, mas também pode ser falsificação.
sinal-remetente-aprovado-titulo = Remetente confirmado
sinal-remetente-aprovado-explicacao = O e-mail saiu mesmo de { $dominio }, um domínio oficial. Ainda assim, confira o que ele pede.
sinal-sem-verificacao-titulo = O arquivo não traz a verificação do remetente
sinal-sem-verificacao-explicacao = Sem o cabeçalho Authentication-Results, não dá para saber se o remetente é verdadeiro. Ao salvar o e-mail, use a função do seu serviço de e-mail que baixa a mensagem completa ou mostra o original, para que ele guarde todos os cabeçalhos.
sinal-link-disfarcado-titulo = O link mostra um site e leva para outro
sinal-link-disfarcado-explicacao = O texto do link é { $mostrado }, mas clicar leva para { $destino }.
sinal-anexo-extensao-dupla-titulo = Anexo disfarçado de documento
sinal-anexo-extensao-dupla-explicacao = "{ $nome }" parece um .{ $parece }, mas é um .{ $ext }. É um truque clássico para esconder vírus.
sinal-anexo-perigoso-titulo = Anexo .{ $ext }
sinal-anexo-perigoso-explicacao = Arquivos .{ $ext } executam programas ou abrem páginas falsas de login. Não abra "{ $nome }".
sinal-anexo-com-macro-titulo = Documento com macros
sinal-anexo-com-macro-explicacao = "{ $nome }" é um documento do Office com macros, que podem instalar programas. Não clique em "Habilitar conteúdo".
sinal-anexo-compactado-titulo = Anexo compactado
sinal-anexo-compactado-explicacao = "{ $nome }" esconde o que há dentro. Só abra se você estava esperando esse arquivo.

## Boleto

boleto-banco-fora-da-lista = banco não listado no app
boleto-tipo-bancario = Boleto de banco
boleto-tipo-arrecadacao = Conta de consumo ou tributo
boleto-valor-fora-da-linha = não vem na linha
boleto-pdf-nao-abriu = não foi possível abrir o PDF (está danificado ou protegido com senha?)
boleto-pdf-sem-linha = não achamos a linha digitável no texto do PDF. Copie a linha (os números em cima do código de barras) e cole no app
boleto-pdf-sem-leitor = o leitor de PDF que vem com o app está faltando ou não pôde ser iniciado; o problema não é o seu arquivo. Reinstale o app
boleto-pdf-pesado-demais = o PDF é pesado demais para ser lido com segurança. Copie a linha (os números em cima do código de barras) e cole no app
segmento-prefeitura = Prefeitura
segmento-saneamento = Saneamento (água e esgoto)
segmento-energia = Energia elétrica e gás
segmento-telecomunicacoes = Telecomunicações
segmento-governo = Órgão do governo
segmento-carne = Carnê ou outra empresa
segmento-multa = Multa de trânsito
segmento-banco = Uso do banco
sinal-boleto-ilegivel-titulo = Não é uma linha de boleto
sinal-boleto-ilegivel-explicacao = A linha digitável de um boleto tem 47 dígitos (boleto de banco) ou 48 (contas de consumo e tributos, que começam com 8). Confira se ela foi copiada inteira.
sinal-boleto-confere-titulo = Os dígitos verificadores conferem
sinal-boleto-confere-explicacao = A linha não tem erro de digitação. Isso não prova que o boleto é da empresa certa: um golpista emite boleto verdadeiro na conta dele.
sinal-boleto-nao-confere-titulo = A linha digitável não confere
sinal-boleto-nao-confere-explicacao = Os dígitos verificadores não batem: ou a linha foi copiada errado, ou o boleto foi adulterado. Não pague. Confira a digitação ou pegue a segunda via no site oficial de quem cobrou.
sinal-boleto-intermediador-titulo = Emitido por instituição de pagamento
sinal-boleto-intermediador-explicacao = Este banco emite boletos para qualquer pessoa ou loja que tenha conta nele. Pode ser normal (muitas lojas usam), mas confira o beneficiário com atenção.
sinal-banco-desconhecido-titulo = Banco fora da lista do app
sinal-banco-desconhecido-explicacao = O código do banco não está entre os mais comuns. Confira o nome do banco no app antes de pagar.
sinal-valor-diferente-titulo = O valor não é o que você esperava
sinal-valor-diferente-explicacao = A linha diz { $linha }, e você esperava { $esperado }. Boleto adulterado costuma mudar o valor e o recebedor.
sinal-boleto-vencido-titulo = Boleto vencido
sinal-boleto-vencido-explicacao = Venceu em { $data }. Para pagar com juros, prefira a segunda via no site ou app de quem cobrou.

## PIX

chave-tipo-email = e-mail
chave-tipo-telefone = telefone
chave-tipo-aleatoria = chave aleatória
pix-valor-em-aberto = em aberto (você digita)
sinal-chave-cpf-titulo = A chave é um CPF (pessoa física)
sinal-chave-cpf-explicacao = O dinheiro vai para uma pessoa, não para uma empresa. Se a cobrança é de uma loja, de um banco ou de um órgão público, desconfie.
sinal-cpf-invalido-titulo = CPF que não existe
sinal-cpf-invalido-explicacao = Os dígitos finais deste CPF não conferem. Pode ser erro de digitação ou um número inventado (telefone se escreve com +55 na frente).
sinal-cnpj-invalido-titulo = CNPJ que não existe
sinal-cnpj-invalido-explicacao = Os dígitos finais deste CNPJ não conferem. Pode ser erro de digitação ou um número inventado.
sinal-chave-telefone-estrangeiro-titulo = Telefone de outro país
sinal-chave-telefone-estrangeiro-explicacao = Chave PIX de telefone é sempre do Brasil (+55). Esta não é.
sinal-marca-em-email-gratis-titulo = Usa o nome de { $marca } num e-mail comum
sinal-marca-em-email-gratis-explicacao = A chave é um e-mail do { $dominio }, que qualquer pessoa cria. { $marca } não recebe pagamentos assim.
sinal-chave-aleatoria-titulo = Chave aleatória
sinal-chave-aleatoria-explicacao = A chave sozinha não diz de quem ela é. Antes de confirmar, o app do banco mostra o nome de quem recebe e parte do CPF ou CNPJ: confira com calma.
sinal-pix-alterado-titulo = Código PIX alterado ou incompleto
sinal-pix-alterado-explicacao = O código de verificação do final não bate com o resto: o código foi cortado, editado à mão ou adulterado. Peça um código novo diretamente a quem vai receber.
sinal-pix-integro-titulo = Código PIX inteiro
sinal-pix-integro-explicacao = O código de verificação confere: o código não foi cortado nem editado depois de gerado. Isso não diz se quem recebe é quem você espera.
sinal-pix-dinamico-titulo = PIX gerado por um banco ou loja (dinâmico)
sinal-pix-dinamico-explicacao = O valor e quem recebe vêm do sistema de quem cobrou. Confira o nome de quem recebe no app antes de confirmar.
sinal-pix-sem-conta-titulo = Código sem os dados do PIX
sinal-pix-sem-conta-explicacao = O código tem formato de QR de pagamento, mas não traz a parte do PIX. Não pague por ele.

## Dados mostrados no resultado

dado-tipo = Tipo
dado-banco-que-recebe = Banco que recebe
dado-segmento = Segmento
dado-valor = Valor
dado-vencimento = Vencimento
dado-tipo-da-chave = Tipo da chave
dado-quem-recebe = Quem recebe
dado-cidade = Cidade
dado-chave = Chave
dado-descricao = Descrição
dado-gerado-por = Gerado por
dado-leva-para = Leva para
dado-site-de-verdade = Site de verdade
dado-escrito-com-as-letras = Escrito com as letras
dado-link-leva-para = Link leva para
dado-links-levam-para = Links levam para
dado-remetente = Remetente de verdade
dado-nome-que-aparece = Nome que aparece
dado-assunto = Assunto
dado-respostas-vao-para = Respostas vão para
dado-verificacao = Verificação do remetente
dado-anexos = Anexos
dado-enviado-em = Enviado em
dado-existe-desde = { $dominio } existe desde

## Erros

formato-grande-demais = arquivo grande demais (máximo de 50 MB)
formato-texto-grande-demais = texto grande demais (máximo de 50 MB)
formato-msg-outlook = arquivo .msg do Outlook: salve o e-mail como .eml (no Outlook: Arquivo > Salvar como) ou arraste do Outlook para a área de trabalho pelo Outlook na web
formato-nao-e-email = não parece um e-mail (.eml)
formato-partes-demais = e-mail com partes demais para ser conferido com segurança
formato-cabecalho-grande-demais = e-mail com cabeçalho grande demais para ser conferido com segurança
formato-grupos-demais = e-mail com grupos de endereços demais para ser conferido com segurança
formato-fronteiras-demais = e-mail com linhas começadas por "--" demais dentro de partes aninhadas para ser conferido com segurança

## Já caí no golpe

ja-cai-1-titulo = Pagou por PIX
ja-cai-1-texto = Ligue já para o seu banco (número do verso do cartão ou chat do app) e peça a devolução pelo MED, o Mecanismo Especial de Devolução do PIX. Quanto antes, maior a chance: o banco pode bloquear o dinheiro na conta de quem recebeu. O pedido vale até 80 dias depois do PIX.
ja-cai-2-titulo = Pagou boleto ou cartão
ja-cai-2-texto = Avise o banco na hora e peça a contestação. No cartão, peça o bloqueio e um cartão novo. Guarde o comprovante.
ja-cai-3-titulo = Passou senha, código ou dados do cartão
ja-cai-3-texto = Troque a senha pelo app oficial, bloqueie o cartão no app e avise o banco. Se foi o código do WhatsApp, entre de novo no WhatsApp com o seu número e ative a confirmação em duas etapas.
ja-cai-4-titulo = Instalou um aplicativo a pedido de alguém
ja-cai-4-texto = Desligue a internet do aparelho (modo avião), desinstale o aplicativo e ligue para o banco de outro telefone. Depois, troque as senhas.
ja-cai-5-titulo = Roubaram seu WhatsApp ou rede social
ja-cai-5-texto = Avise seus contatos por outro canal que não é você pedindo dinheiro. Peça a recuperação da conta pelo próprio app e pelo e-mail de suporte dele.
ja-cai-6-titulo = Faça o boletim de ocorrência
ja-cai-6-texto = Na maioria dos estados dá para registrar pela internet, na delegacia virtual da Polícia Civil. Leve (ou anexe) os prints, o comprovante e o relatório da conferência.
ja-cai-7-titulo = Guarde as provas
ja-cai-7-texto = Não apague a conversa, os e-mails nem os comprovantes. Tire print com a data e o número de quem mandou.

## Relatório (HTML)

relatorio-titulo = Conferência de golpe
relatorio-nome-padrao = Conferência
relatorio-encontrou = O que a conferência encontrou
relatorio-sinais = Sinais
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = Trecho: “{ $trecho }”
relatorio-o-que-fazer = O que fazer agora
relatorio-ja-cai = Se você já clicou, pagou ou passou dados
relatorio-conferido = O que foi conferido
relatorio-rodape = Conferência automática feita no seu computador, por regras (frases típicas de golpe, endereços que imitam marcas, dígitos verificadores). Ela aponta sinais e não dá certeza: um golpe novo pode passar sem sinais, e uma mensagem verdadeira pode mostrar alguns. Na dúvida, confirme pelo canal oficial.
relatorio-nomes-ocupados = nomes ocupados demais

## App (comandos das telas)

msg-nao-e-relatorio = não é um relatório: { $caminho }
msg-endereco-nao-permitido = endereço não permitido
msg-historico-em-uso = outra janela do programa está usando o histórico. Feche essa janela e tente de novo
