# Textos das telas em português europeu.
# As telas também usam mensagens do motor: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-* e resumo-*.

## Barra de cima
tb-privado = O que cola não sai do computador
tb-idioma = Idioma
tb-tema = Tema claro/escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Menu lateral
nav-secoes = Secções
nav-conferir = Verificar
nav-conferir-sub = Mensagem, link, e-mail, boleto, PIX
nav-jacai = Já caí no esquema
nav-jacai-sub = O que fazer agora, passo a passo
nav-historico = Histórico
nav-historico-sub = Verificações deste computador
nav-dicas = Como se proteger
nav-dicas-sub = Seis regras que evitam quase todas as burlas
rail-versao = versão { $versao }

## Conferir
conf-eyebrow = Verificar antes de clicar ou pagar
conf-titulo = Recebeu algo estranho? Cole aqui e veja os sinais de burla
conf-lead = Mensagem de WhatsApp ou SMS, link, e-mail, linha digitável do boleto, PIX copia e cola ou chave PIX. A aplicação verifica no seu computador e explica cada sinal, sem abrir o link e sem enviar nada para a internet.
conf-entrada = O que recebeu
conf-entrada-ph =
    Ex.: Olá mãe, mudei de número. Fazes-me um PIX urgente?
    Ou: https://rastreio-correios.entrega-retida.top/pagar-taxa
    Ou a linha do boleto: 34191.79001 01043.510047 ...
conf-colado-titulo = Texto colado ({ $tamanho })
conf-colado-texto = É demasiado grande para mostrar aqui, mas será verificado por inteiro, junto com o que escrever abaixo.
conf-colado-limpar = Limpar
conf-colando = A colar o texto…
conf-valor = Quanto esperava pagar? (opcional)
conf-conferir = Verificar
conf-abrir-arquivo = Abrir e-mail ou boleto
conf-arquivos = E-mail guardado (.eml), boleto em PDF ou conversa exportada (.txt)
prom-1-titulo = Nada vai para a internet
prom-1-texto = A verificação é feita no computador. O link não é aberto e o anexo não é executado.
prom-2-titulo = Cada sinal explicado
prom-2-texto = Vê o porquê e o excerto que chamou a atenção, para decidir com calma.
prom-3-titulo = Sem falsas certezas
prom-3-texto = A aplicação nunca diz que algo é "seguro": no máximo, que não encontrou sinais conhecidos.

## Erros
err-vazio = Cole a mensagem, o link, a linha do boleto ou o código PIX na caixa.
err-nao-existe = Não encontrámos { $nome }. Foi movido ou apagado?
err-leitura = Não foi possível ler { $nome } ({ $mensagem }).
err-leitura-arquivo = Não foi possível ler o ficheiro ({ $mensagem }).
err-gravacao = Não foi possível guardar { $nome }: { $mensagem }.
err-formato = { $nome }: { $mensagem }.
err-formato-texto = Texto colado: { $mensagem }.
err-rede = Não foi possível consultar a internet ({ $mensagem }). O resto da verificação continua válido.
err-apagar-historico = Não foi possível apagar o histórico: { $mensagem }.
err-abrir-relatorio = O relatório foi guardado em { $caminho }, mas não foi possível abri-lo ({ $mensagem }). Abra o ficheiro no navegador ou no gestor de ficheiros.

## Resultado
res-eyebrow = Resultado da verificação · { $tipo }
res-titulo-alto = Isto tem ar de burla
res-titulo-atencao = Confirme antes de agir
res-titulo-sem-sinais = Não encontrámos sinais de burla
res-jacai-titulo = Já clicou, pagou ou deu dados?
res-jacai-texto = Não tenha vergonha: as burlas enganam toda a gente. Agir depressa aumenta a hipótese de recuperar o dinheiro.
res-jacai-botao = Ver o que fazer agora
res-por-que = Porquê
res-o-que-fazer = O que fazer
res-idade-titulo = Há quanto tempo existe o site?
res-idade-texto = Os sites de burla costumam ter dias de vida. A consulta usa a internet e envia só o nome do domínio, nunca a mensagem.
res-consultar = Consultar
res-salvo-antes = Relatório guardado em
res-salvo-depois = . Pode imprimi-lo ou enviá-lo à família, ao banco ou à polícia.
res-abrir = Abrir
res-nenhum-link = Nenhum link foi aberto
res-salvar = Guardar relatório
res-outra = Verificar outra coisa
# Nome sugerido para o ficheiro do relatório (sem a extensão .html).
res-nome-relatorio = Verificação de burla { $data }

## Já caí no esquema e dicas
jacai-titulo = Calma: pode agir, e quanto antes melhor
jacai-lead = Siga o que se aplica ao seu caso.
dicas-titulo = Seis regras que evitam quase todas as burlas
dicas-lead = Quase todas as burlas usam as mesmas táticas: pressa, um pedido de código ou de dinheiro e um link que imita uma empresa. Estas regras desmontam-nas todas.
dica-1-titulo = Desconfie da pressa
dica-1-texto = Prazos de horas, ameaças de bloqueio e "última oportunidade" servem para não pensar. Quem cobra a sério espera que confirme.
dica-2-titulo = Código e palavra-passe são só seus
dica-2-texto = Banco, loja, aplicação e Estado nunca pedem o código do SMS, a palavra-passe ou o token. Quem pede é burlão, sempre.
dica-3-titulo = Número novo? Ligue para o antigo
dica-3-texto = Familiar com número novo a pedir dinheiro: ligue para o número que já tinha, ou pergunte algo que só ele saberia.
dica-4-titulo = Entre pela aplicação, não pelo link
dica-4-texto = Para ver uma cobrança, uma encomenda ou uma compra suspeita, abra a aplicação oficial ou escreva o endereço você mesmo.
dica-5-titulo = Leia o nome antes de confirmar
dica-5-texto = No PIX e no boleto, a aplicação do banco mostra quem vai receber. Se não for quem espera, cancele.
dica-6-titulo = Ninguém precisa de acesso ao seu telemóvel
dica-6-texto = Nenhum banco pede para instalar uma aplicação, partilhar o ecrã ou transferir para uma "conta segura".

## Histórico
hist-titulo = Verificações deste computador
hist-lead = As últimas { $n } ficam guardadas só aqui, para mostrar a alguém ou guardar o relatório mais tarde.
hist-vazio = Ainda não há verificações.
hist-apagar = Apagar o histórico

## Janelas de ficheiro
dlg-escolher-titulo = Escolha o e-mail, o boleto ou a conversa
dlg-escolher-filtro = E-mail, boleto ou texto
dlg-salvar-titulo = Guardar o relatório como
dlg-salvar-filtro = Página (HTML)
# Nome do ficheiro de exemplo (só fora da aplicação, para ver os ecrãs).
ex-arquivo-email = O seu cartão vai ser bloqueado
