<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>Bad_Cause</name>
    <message>
        <source>매체 오류</source>
        <translation>medium error</translation>
    </message>
    <message>
        <source>응답 시간 초과</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>명령 중단/인터페이스 오류</source>
        <translation>aborted command / interface error</translation>
    </message>
    <message>
        <source>기타 오류</source>
        <translation>other error</translation>
    </message>
    <message>
        <source> (%1 섹터)</source>
        <translation> (sector %1)</translation>
    </message>
</context>
<context>
    <name>Drive_List</name>
    <message>
        <source>모델명 : </source>
        <translation>Model : </translation>
    </message>
</context>
<context>
    <name>Erase_Refusal</name>
    <message>
        <source>확인 문구가 이 디스크와 맞지 않습니다.</source>
        <translation>The confirmation does not name this disk.</translation>
    </message>
    <message>
        <source>OS가 설치된 디스크는 삭제할 수 없습니다.</source>
        <translation>The disk the operating system is installed on cannot be erased.</translation>
    </message>
    <message>
        <source>디바이스가 존재하지 않습니다.<byte value="xd"/>
 새로 고침 후 사용해 주세요.</source>
        <translation>The device does not exist.<byte value="xd"/>
 Refresh the drive list and try again.</translation>
    </message>
    <message>
        <source>파티션은 삭제할 수 없습니다.<byte value="xd"/>
디스크 전체(%s)를 선택해 주세요.</source>
        <translation>A partition cannot be erased.<byte value="xd"/>
Choose the whole disk (%s).</translation>
    </message>
    <message>
        <source>사용 중인 디스크는 삭제할 수 없습니다.<byte value="xd"/>
마운트를 해제한 후 다시 시도해 주세요.</source>
        <translation>A disk in use cannot be erased.<byte value="xd"/>
Unmount it and try again.</translation>
    </message>
    <message>
        <source>디스크 크기가 0입니다.<byte value="xd"/>
삭제할 섹터가 없습니다.</source>
        <translation>The disk size is 0.<byte value="xd"/>
There are no sectors to erase.</translation>
    </message>
    <message>
        <source>디스크 크기가 512바이트 섹터의 배수가 아닙니다.</source>
        <translation>The disk size is not a whole number of 512-byte sectors.</translation>
    </message>
</context>
<context>
    <name>SMART_Catalogue</name>
    <message>
        <source>읽기 오류율 <byte value="xd"/>
<byte value="xd"/>
디스크의 데이터를 읽는 동안 발생된 오류. <byte value="xd"/>
이 속성의 값이 증가되면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Read error rate <byte value="xd"/>
<byte value="xd"/>
Errors that occurred while reading data from the disk. <byte value="xd"/>
A rising value may mean a problem with the disk surface or the read/write heads.</translation>
    </message>
    <message>
        <source>처리량 성능 <byte value="xd"/>
<byte value="xd"/>
하드디스크의 일반적인 처리 성능. <byte value="xd"/>
이 속성의 값이 감소되면 모터 또는 베어링에 문제가 있을 수 있습니다.</source>
        <translation>Throughput performance <byte value="xd"/>
<byte value="xd"/>
The general throughput of the hard disk. <byte value="xd"/>
A falling value may mean a problem with the motor or the bearings.</translation>
    </message>
    <message>
        <source>스핀업 시간 <byte value="xd"/>
<byte value="xd"/>
0부터 최고 RPM까지 회전하는 데 소요되는 시간. <byte value="xd"/>
이 속성의 값이 높으면 모터 또는 베어링에 문제가 있을 수 있습니다.</source>
        <translation>Spin-up time <byte value="xd"/>
<byte value="xd"/>
The time the platters take to go from 0 to full RPM. <byte value="xd"/>
A high value may mean a problem with the motor or the bearings.</translation>
    </message>
    <message>
        <source>시작/종료 횟수 <byte value="xd"/>
<byte value="xd"/>
스핀들 모터의 시작/종료 횟수.</source>
        <translation>Start/stop count <byte value="xd"/>
<byte value="xd"/>
How often the spindle motor started and stopped.</translation>
    </message>
    <message>
        <source>재할당 섹터 수 <byte value="xd"/>
<byte value="xd"/>
드라이브 읽기/쓰기 동작 중 오류가 발생되어, 해당 섹터를 예비 영역의 섹터로 옮긴 횟수. <byte value="xd"/>
이 속성의 값이 높으면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Reallocated sectors count <byte value="xd"/>
<byte value="xd"/>
How many sectors were moved to the spare area after a read or write error. <byte value="xd"/>
A high value may mean a problem with the disk surface or the read/write heads.</translation>
    </message>
    <message>
        <source>채널 여백 읽기 <byte value="xd"/>
<byte value="xd"/>
데이터를 읽는 동안 채널의 여백 확인</source>
        <translation>Read channel margin <byte value="xd"/>
<byte value="xd"/>
The margin of the read channel while reading data</translation>
    </message>
    <message>
        <source>탐색 오류율 <byte value="xd"/>
<byte value="xd"/>
판독/기록 헤드의 위치 오차의 비율. <byte value="xd"/>
이 속성의 값이 높으면 서보 또는 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Seek error rate <byte value="xd"/>
<byte value="xd"/>
The rate of positioning errors of the read/write heads. <byte value="xd"/>
A high value may mean a problem with the servo or the heads.</translation>
    </message>
    <message>
        <source>탐색 시간 성능 <byte value="xd"/>
<byte value="xd"/>
헤드의 평균 탐색 소요시간. <byte value="xd"/>
이 속성의 값이 높을수록 서보에 문제가 있을 수 있습니다.</source>
        <translation>Seek time performance <byte value="xd"/>
<byte value="xd"/>
The average time the heads take to seek. <byte value="xd"/>
The higher the value, the likelier a problem with the servo.</translation>
    </message>
    <message>
        <source>전원 인가 시간 <byte value="xd"/>
<byte value="xd"/>
전원이 인가된 시간.<byte value="xd"/>
측정 단위는 제조업체마다 다르며, 분 또는 시간으로 표기될 수 있습니다.</source>
        <translation>Power-on hours <byte value="xd"/>
<byte value="xd"/>
The time the drive has been powered on.<byte value="xd"/>
The unit differs between makers and may be minutes or hours.</translation>
    </message>
    <message>
        <source>스핀 재시도 횟수 <byte value="xd"/>
<byte value="xd"/>
스핀 시작 시도의 재시도 횟수. <byte value="xd"/>
이 속성의 값이 높을수록 모터, 베어링 또는 전원 공급장치에 문제가 있을 수 있습니다.</source>
        <translation>Spin retry count <byte value="xd"/>
<byte value="xd"/>
How often spinning up had to be retried. <byte value="xd"/>
The higher the value, the likelier a problem with the motor, the bearings or the power supply.</translation>
    </message>
    <message>
        <source>보정 시도 횟수 <byte value="xd"/>
<byte value="xd"/>
드라이브를 보정하기 위한 시도의 수. <byte value="xd"/>
이 속성의 값이 높을수록 모터, 베어링 또는 전원 공급장치에 문제가 있을 수 있습니다.</source>
        <translation>Recalibration retries <byte value="xd"/>
<byte value="xd"/>
How often the drive tried to recalibrate. <byte value="xd"/>
The higher the value, the likelier a problem with the motor, the bearings or the power supply.</translation>
    </message>
    <message>
        <source>전원 인가 횟수 <byte value="xd"/>
<byte value="xd"/>
드라이브에 인가된 전원 횟수.(on/off 횟수)</source>
        <translation>Power cycle count <byte value="xd"/>
<byte value="xd"/>
How often the drive was powered on (on/off cycles).</translation>
    </message>
    <message>
        <source>충격 감지율 <byte value="xd"/>
<byte value="xd"/>
외부에 의한 충격 및 진동으로 인한 오류 횟수.</source>
        <translation>G-sense error rate <byte value="xd"/>
<byte value="xd"/>
Errors caused by outside shock and vibration.</translation>
    </message>
    <message>
        <source>안전하지 않은 시스템 종료 횟수. <byte value="xd"/>
<byte value="xd"/>
헤드가 정상적으로 랜딩존으로 이동하지 않고 종료된 횟수.</source>
        <translation>Unsafe shutdown count. <byte value="xd"/>
<byte value="xd"/>
How often the drive was switched off without the heads moving to the landing zone.</translation>
    </message>
    <message>
        <source>로드/언로드 횟수 <byte value="xd"/>
<byte value="xd"/>
헤드가 랜딩존에서 이동한 횟수.</source>
        <translation>Load/unload cycle count <byte value="xd"/>
<byte value="xd"/>
How often the heads moved out of the landing zone.</translation>
    </message>
    <message>
        <source>온도 <byte value="xd"/>
<byte value="xd"/>
하드 디스크 내부의 현재 온도.</source>
        <translation>Temperature <byte value="xd"/>
<byte value="xd"/>
The current temperature inside the hard disk.</translation>
    </message>
    <message>
        <source>재할당 이벤트 수 <byte value="xd"/>
<byte value="xd"/>
다시 맵핑 작업된 섹터의 수. <byte value="xd"/>
이 속성의 값은 작을수록 좋습니다.</source>
        <translation>Reallocation events <byte value="xd"/>
<byte value="xd"/>
The number of remapping operations. <byte value="xd"/>
The lower this value, the better.</translation>
    </message>
    <message>
        <source>현재의 보류 섹터 수 <byte value="xd"/>
<byte value="xd"/>
리맵핑 대기의 불안정한 섹터들의 현재 개수. <byte value="xd"/>
이 섹터의 일부가 성공적으로 읽히면 값이 감소됩니다.</source>
        <translation>Current pending sectors <byte value="xd"/>
<byte value="xd"/>
The current number of unstable sectors waiting to be remapped. <byte value="xd"/>
The value falls when some of them are read successfully.</translation>
    </message>
    <message>
        <source>수정 불가능 섹터 횟수 <byte value="xd"/>
<byte value="xd"/>
데이터를 읽고 쓸 때, 복구할 수 없는 오류의 개수. <byte value="xd"/>
이 속성의 값이 높으면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Offline uncorrectable <byte value="xd"/>
<byte value="xd"/>
The number of errors that could not be recovered while reading or writing data. <byte value="xd"/>
A high value may mean a problem with the disk surface or the read/write heads.</translation>
    </message>
    <message>
        <source>UDMA CRC 오류 횟수 <byte value="xd"/>
<byte value="xd"/>
디스크와 호스트 사이의 데이터 전송 시 오류의 개수. <byte value="xd"/>
이 속성의 값이 높으면, 입력 전원 또는 데이터 케이블에 문제가 있을 수 있습니다.</source>
        <translation>UDMA CRC error count <byte value="xd"/>
<byte value="xd"/>
Errors in data transfers between the disk and the host. <byte value="xd"/>
A high value may mean a problem with the power input or the data cable.</translation>
    </message>
    <message>
        <source>쓰기 오류율 <byte value="xd"/>
<byte value="xd"/>
디스크에 데이터를 쓰는 동안 발생된 오류의 개수.</source>
        <translation>Write error rate <byte value="xd"/>
<byte value="xd"/>
The number of errors while writing data to the disk.</translation>
    </message>
    <message>
        <source>데이터 주소 표시 오류의 수 <byte value="xd"/>
<byte value="xd"/>
부정확하거나 잘못된 주소 표시의 수입니다.</source>
        <translation>Data address mark errors <byte value="xd"/>
<byte value="xd"/>
The number of inaccurate or wrong address marks.</translation>
    </message>
    <message>
        <source>온도에 의한 오류 비율 <byte value="xd"/>
<byte value="xd"/>
고온에 의한 오류의 수.</source>
        <translation>Thermal asperity rate <byte value="xd"/>
<byte value="xd"/>
The number of errors caused by heat.</translation>
    </message>
    <message>
        <source>비행 높이 <byte value="xd"/>
<byte value="xd"/>
디스크 표면으로부터 헤드까지의 높이. <byte value="xd"/>
너무 높으면 읽기/쓰기 오류의 가능성이 있으며, 너무 낮으면 스크래치가 발생될 가능성이 있다.</source>
        <translation>Flying height <byte value="xd"/>
<byte value="xd"/>
The height of the heads above the disk surface. <byte value="xd"/>
Too high risks read/write errors; too low risks scratches.</translation>
    </message>
    <message>
        <source>높은 전류 스핀 <byte value="xd"/>
<byte value="xd"/>
스핀업 동안의 전류 값. <byte value="xd"/>
디스크를 회전하는 데 사용되는 전류량입니다.</source>
        <translation>Spin high current <byte value="xd"/>
<byte value="xd"/>
The current during spin-up. <byte value="xd"/>
The amount of current used to spin the platters.</translation>
    </message>
    <message>
        <source>오프라인 탐색 성능 <byte value="xd"/>
<byte value="xd"/>
내부의 자체 테스트를 하는 동안의 드라이브 성능입니다.</source>
        <translation>Offline seek performance <byte value="xd"/>
<byte value="xd"/>
The drive&apos;s performance during its internal self-tests.</translation>
    </message>
    <message>
        <source>디스크 이동 <byte value="xd"/>
<byte value="xd"/>
일반적으로 충격이나 고온에 의해 디스크의 스핀들이 이동.</source>
        <translation>Disk shift <byte value="xd"/>
<byte value="xd"/>
How far the platters moved on the spindle, usually from shock or heat.</translation>
    </message>
    <message>
        <source>충격 감지 오류 <byte value="xd"/>
<byte value="xd"/>
외부에 의한 충격이나 진동으로 인한 오류의 수.</source>
        <translation>G-sense error rate <byte value="xd"/>
<byte value="xd"/>
The number of errors caused by outside shock or vibration.</translation>
    </message>
    <message>
        <source>로드 시간 <byte value="xd"/>
<byte value="xd"/>
디스크가 동작하는 동안 전원 공급 수. <byte value="xd"/>
이 속성값은 전원이 공급된 시점부터 매시간 한 번씩 증가된다.</source>
        <translation>Loaded hours <byte value="xd"/>
<byte value="xd"/>
The time the disk worked under load. <byte value="xd"/>
The value rises once an hour from power-on.</translation>
    </message>
    <message>
        <source>로드/언로드 재시도 횟수. <byte value="xd"/>
<byte value="xd"/>
디스크 헤드가 랜딩존에서 데이터존으로 이동하는 횟수.</source>
        <translation>Load/unload retry count. <byte value="xd"/>
<byte value="xd"/>
How often the heads moved from the landing zone to the data zone.</translation>
    </message>
    <message>
        <source>로드 마찰 <byte value="xd"/>
<byte value="xd"/>
기계 부품 사이의 마찰 속도.<byte value="xd"/>
이 속성의 값이 높으면, 하드 디스크의 기계적 부분에 문제가 있을 수 있습니다.</source>
        <translation>Load friction <byte value="xd"/>
<byte value="xd"/>
The friction between mechanical parts.<byte value="xd"/>
A high value may mean a problem with the mechanics of the hard disk.</translation>
    </message>
    <message>
        <source>로드/언로드 횟수 <byte value="xd"/>
<byte value="xd"/>
전체 로드 사이클 횟수.</source>
        <translation>Load/unload cycles <byte value="xd"/>
<byte value="xd"/>
The total number of load cycles.</translation>
    </message>
    <message>
        <source>로드-인 타임 <byte value="xd"/>
<byte value="xd"/>
헤드가 로드되는 시간. <byte value="xd"/>
헤드의 읽기/쓰기 동작을 위한 데이터존에서의 시간.</source>
        <translation>Load-in time <byte value="xd"/>
<byte value="xd"/>
The time the heads are loaded. <byte value="xd"/>
The time the heads spend over the data zone to read and write.</translation>
    </message>
    <message>
        <source>토크 증가 속도 <byte value="xd"/>
<byte value="xd"/>
하드 디스크의 스핀업 동작 중에 토크 증가.</source>
        <translation>Torque amplification <byte value="xd"/>
<byte value="xd"/>
The torque increase while the hard disk spins up.</translation>
    </message>
    <message>
        <source>GMR 헤드 진폭</source>
        <translation>GMR head amplitude</translation>
    </message>
    <message>
        <source>온도 <byte value="xd"/>
<byte value="xd"/>
하드디스크 내부 온도</source>
        <translation>Temperature <byte value="xd"/>
<byte value="xd"/>
The temperature inside the hard disk</translation>
    </message>
    <message>
        <source>헤드 비행 시간 <byte value="xd"/>
<byte value="xd"/>
헤드 위치 시간 수. <byte value="xd"/>
드라이브 헤드에 위치하는 동안 소요 시간.</source>
        <translation>Head flying hours <byte value="xd"/>
<byte value="xd"/>
The time the heads were positioned. <byte value="xd"/>
The time spent with the heads in position.</translation>
    </message>
    <message>
        <source>읽기 오류 재시도율 <byte value="xd"/>
<byte value="xd"/>
읽기 작업 시 재시도 횟수. <byte value="xd"/>
디스크 표면에서 섹터를 읽는 동안 발생한 오류의 개수.</source>
        <translation>Read error retry rate <byte value="xd"/>
<byte value="xd"/>
How often a read had to be retried. <byte value="xd"/>
The number of errors while reading sectors from the disk surface.</translation>
    </message>
    <message>
        <source>소프트 읽기 오류 <byte value="xd"/>
<byte value="xd"/>
소프트 읽기 오류 횟수.</source>
        <translation>Soft read error rate <byte value="xd"/>
<byte value="xd"/>
The number of soft read errors.</translation>
    </message>
    <message>
        <source>하드웨어 ECC 복구 <byte value="xd"/>
<byte value="xd"/>
수정 가능한 오류의 개수. <byte value="xd"/>
내부 오류 수정 알고리즘에 의해 수정된 오류의 수로 제조사에 따라 다를 수 있습니다.</source>
        <translation>Hardware ECC recovered <byte value="xd"/>
<byte value="xd"/>
The number of correctable errors. <byte value="xd"/>
Errors corrected by the internal error correction; the meaning differs between makers.</translation>
    </message>
    <message>
        <source>소프트 읽기 오류 비율 <byte value="xd"/>
<byte value="xd"/>
소프트 읽기 오류의 수 <byte value="xd"/>
Uncorrectable 읽기 오류의 수입니다.</source>
        <translation>Soft read error rate <byte value="xd"/>
<byte value="xd"/>
The number of soft read errors <byte value="xd"/>
(uncorrectable read errors).</translation>
    </message>
    <message>
        <source>데이터 보정 오류의 수 <byte value="xd"/>
<byte value="xd"/>
에러 정정 시 잘못된 검사로 인한 오류의 수.</source>
        <translation>Run out cancel <byte value="xd"/>
<byte value="xd"/>
Errors from a wrong check during error correction.</translation>
    </message>
    <message>
        <source>소프트 ECC 수정 <byte value="xd"/>
<byte value="xd"/>
소프트 ECC에 의해 수정된 오류의 개수.</source>
        <translation>Soft ECC corrections <byte value="xd"/>
<byte value="xd"/>
The number of errors corrected by soft ECC.</translation>
    </message>
    <message>
        <source>스핀버즈 <byte value="xd"/>
<byte value="xd"/>
스핀업하는 데 필요한 사이클의 수. <byte value="xd"/>
전력 부족으로 인하여, 드라이브의 스핀업을 재시도하는 횟수입니다.</source>
        <translation>Spin buzz <byte value="xd"/>
<byte value="xd"/>
The number of cycles needed to spin up. <byte value="xd"/>
How often the drive retried spinning up for lack of power.</translation>
    </message>
    <message>
        <source>파워 오프 <byte value="xd"/>
<byte value="xd"/>
전원 끄기 사이클 수.</source>
        <translation>Power-off retracts <byte value="xd"/>
<byte value="xd"/>
The number of power-off cycles.</translation>
    </message>
</context>
<context>
    <name>Scan_Result_Dialog</name>
    <message>
        <source>검사 결과</source>
        <translation>Scan result</translation>
    </message>
    <message>
        <source>시작섹터</source>
        <translation>Start sector</translation>
    </message>
    <message>
        <source>섹터수</source>
        <translation>Sectors</translation>
    </message>
    <message>
        <source>파티션</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>원인</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터</source>
        <translation>Unreadable sectors</translation>
    </message>
    <message>
        <source>검사가 완료되었습니다.</source>
        <translation>The scan finished.</translation>
    </message>
    <message>
        <source>검사가 중단되었습니다.</source>
        <translation>The scan stopped.</translation>
    </message>
    <message>
        <source> (디스크가 분리되었거나 응답하지 않습니다)</source>
        <translation> (the drive went away or stopped answering)</translation>
    </message>
    <message>
        <source> (디스크가 읽기 요청을 거부했습니다: %1)</source>
        <translation> (the system refused the read as malformed: %1)</translation>
    </message>
    <message>
        <source>
읽은 블록: %1    B A D 블록: %2</source>
        <translation>
Blocks read: %1    BAD blocks: %2</translation>
    </message>
    <message>
        <source>
읽을 수 없는 섹터: %1</source>
        <translation>
Unreadable sectors: %1</translation>
    </message>
    <message>
        <source> (일부 블록은 다시 읽지 못했습니다)</source>
        <translation> (some blocks were not read again)</translation>
    </message>
</context>
<context>
    <name>Sector_Alignment</name>
    <message>
        <source>블록은 512바이트 섹터 %2개 이상이어야 합니다</source>
        <translation>a block must be at least %2 sectors of 512 bytes</translation>
    </message>
    <message>
        <source>블록은 512바이트 섹터 %2개의 배수여야 합니다</source>
        <translation>a block must be a multiple of %2 sectors of 512 bytes</translation>
    </message>
    <message>
        <source>시작 섹터는 %2의 배수여야 합니다</source>
        <translation>the start sector must be a multiple of %2</translation>
    </message>
    <message>
        <source>범위는 %2의 배수인 섹터에서 끝나야 합니다</source>
        <translation>the range must end on a multiple of %2 sectors</translation>
    </message>
    <message>
        <source>이 디스크의 논리 섹터는 %1바이트입니다: </source>
        <translation>the drive has %1-byte logical sectors: </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantor D-PROBE</source>
        <translation>Vantor D-PROBE</translation>
    </message>
    <message>
        <source>드라이브 목록 새로고침</source>
        <translation>Refresh the drive list</translation>
    </message>
    <message>
        <source> Vantor D-PROBE </source>
        <translation> Vantor D-PROBE </translation>
    </message>
    <message>
        <source>정보 보기</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>S.M.A.R.T</source>
        <translation>S.M.A.R.T</translation>
    </message>
    <message>
        <source>배드 섹터 검사</source>
        <translation>Bad sector scan</translation>
    </message>
    <message>
        <source>데이터 삭제</source>
        <translation>Erase data</translation>
    </message>
    <message>
        <source>기술문의: </source>
        <translation>Support: </translation>
    </message>
    <message>
        <source> 정보 보기 </source>
        <translation> Information </translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>파티션</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>파일시스템</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>전체 크기</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>사용용량</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>남은용량</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>디스크 정보</source>
        <translation>Disk information</translation>
    </message>
    <message>
        <source>디스크 모델: </source>
        <translation>Disk model: </translation>
    </message>
    <message>
        <source>펌웨어 버전: </source>
        <translation>Firmware version: </translation>
    </message>
    <message>
        <source>시리얼 번호: </source>
        <translation>Serial number: </translation>
    </message>
    <message>
        <source>디스크 용량: </source>
        <translation>Disk capacity: </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Interface : </source>
        <translation>Interface : </translation>
    </message>
    <message>
        <source>UDMA Support :</source>
        <translation>UDMA Support :</translation>
    </message>
    <message>
        <source>ATA / ATPI Level : </source>
        <translation>ATA / ATPI Level : </translation>
    </message>
    <message>
        <source>지원 기능</source>
        <translation>Supported features</translation>
    </message>
    <message>
        <source>48 Bit Address</source>
        <translation>48 Bit Address</translation>
    </message>
    <message>
        <source>Read Look Ahead</source>
        <translation>Read Look Ahead</translation>
    </message>
    <message>
        <source>Write CACHE</source>
        <translation>Write CACHE</translation>
    </message>
    <message>
        <source>Device Configuration Overlay</source>
        <translation>Device Configuration Overlay</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Security Mode</translation>
    </message>
    <message>
        <source>Automatic Acoustic Management</source>
        <translation>Automatic Acoustic Management</translation>
    </message>
    <message>
        <source>Power Management</source>
        <translation>Power Management</translation>
    </message>
    <message>
        <source>CFA</source>
        <translation>CFA</translation>
    </message>
    <message>
        <source>Advanced Power Management</source>
        <translation>Advanced Power Management</translation>
    </message>
    <message>
        <source>Host Protected Area</source>
        <translation>Host Protected Area</translation>
    </message>
    <message>
        <source>Power Up In Standby</source>
        <translation>Power Up In Standby</translation>
    </message>
    <message>
        <source>No Operation</source>
        <translation>No Operation</translation>
    </message>
    <message>
        <source>Native Command Queuing</source>
        <translation>Native Command Queuing</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
    <message>
        <source> S.M.A.R.T </source>
        <translation> S.M.A.R.T </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>최악</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 19px;</source>
        <translation>font-weight: bold; font-size: 19px;</translation>
    </message>
    <message>
        <source>SMART 상태정보</source>
        <translation>SMART status</translation>
    </message>
    <message>
        <source>모 델 명: N/A</source>
        <translation>Model: N/A</translation>
    </message>
    <message>
        <source>시 리 얼: N/A</source>
        <translation>Serial: N/A</translation>
    </message>
    <message>
        <source>사 이 즈: N/A</source>
        <translation>Size: N/A</translation>
    </message>
    <message>
        <source>온       도: N/A</source>
        <translation>Temperature: N/A</translation>
    </message>
    <message>
        <source>사 용 시 간: N/A</source>
        <translation>Power-on time: N/A</translation>
    </message>
    <message>
        <source>SMART 정보 저장</source>
        <translation>Save SMART report</translation>
    </message>
    <message>
        <source> *  SMART 설명 *</source>
        <translation> *  SMART explanation *</translation>
    </message>
    <message>
        <source> 배드 섹터 검사 </source>
        <translation> Bad sector scan </translation>
    </message>
    <message>
        <source>검사 범위 설정</source>
        <translation>Scan range</translation>
    </message>
    <message>
        <source>전체영역</source>
        <translation>Whole drive</translation>
    </message>
    <message>
        <source>부분영역</source>
        <translation>Part of the drive</translation>
    </message>
    <message>
        <source>시작 섹터</source>
        <translation>Start sector</translation>
    </message>
    <message>
        <source>종료 섹터</source>
        <translation>End sector</translation>
    </message>
    <message>
        <source>파티션 선택</source>
        <translation>Choose a partition</translation>
    </message>
    <message>
        <source>블록 크기</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>1 Sector (0.5 KB)</source>
        <translation>1 Sector (0.5 KB)</translation>
    </message>
    <message>
        <source>2 Sector (1  KB)</source>
        <translation>2 Sector (1  KB)</translation>
    </message>
    <message>
        <source>4 Sector (2  KB)</source>
        <translation>4 Sector (2  KB)</translation>
    </message>
    <message>
        <source>8 Sector (4  KB)</source>
        <translation>8 Sector (4  KB)</translation>
    </message>
    <message>
        <source>16 Sector (8  KB)</source>
        <translation>16 Sector (8  KB)</translation>
    </message>
    <message>
        <source>32 Sector (16  KB)</source>
        <translation>32 Sector (16  KB)</translation>
    </message>
    <message>
        <source>64 Sector (32  KB)</source>
        <translation>64 Sector (32  KB)</translation>
    </message>
    <message>
        <source>128 Sector (64  KB)</source>
        <translation>128 Sector (64  KB)</translation>
    </message>
    <message>
        <source>256 Sector (128 KB)</source>
        <translation>256 Sector (128 KB)</translation>
    </message>
    <message>
        <source>결과 보고서 저장</source>
        <translation>Save the result report</translation>
    </message>
    <message>
        <source>시작 / 종료</source>
        <translation>Start / Stop</translation>
    </message>
    <message>
        <source>검사블록 색상표</source>
        <translation>Block colours</translation>
    </message>
    <message>
        <source>&lt;  5 ms  </source>
        <translation>&lt;  5 ms  </translation>
    </message>
    <message>
        <source>background-color: #00ff00; color: black; border: 1px solid white;</source>
        <translation>background-color: #00ff00; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 20 ms </source>
        <translation>&lt; 20 ms </translation>
    </message>
    <message>
        <source>background-color: #80ff00; color: black; border: 1px solid white;</source>
        <translation>background-color: #80ff00; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 50 ms </source>
        <translation>&lt; 50 ms </translation>
    </message>
    <message>
        <source>background-color: #ffff00; color: black; border: 1px solid white;</source>
        <translation>background-color: #ffff00; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 150ms</source>
        <translation>&lt; 150ms</translation>
    </message>
    <message>
        <source>background-color: #f7d297; color: black; border: 1px solid white;</source>
        <translation>background-color: #f7d297; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 500ms</source>
        <translation>&lt; 500ms</translation>
    </message>
    <message>
        <source>background-color: #fd8b2f; color: black; border: 1px solid white;</source>
        <translation>background-color: #fd8b2f; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&gt; 500ms</source>
        <translation>&gt; 500ms</translation>
    </message>
    <message>
        <source>background-color: #ff0000; color: black; border: 1px solid white;</source>
        <translation>background-color: #ff0000; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>     BAD   </source>
        <translation>     BAD   </translation>
    </message>
    <message>
        <source>background-color: #000000; color: white; border: 1px solid white;</source>
        <translation>background-color: #000000; color: white; border: 1px solid white;</translation>
    </message>
    <message>
        <source>진 행 률:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>속      도:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>진행시간:</source>
        <translation>Elapsed:</translation>
    </message>
    <message>
        <source>남은시간:</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source> 데이터 삭제 </source>
        <translation> Erase data </translation>
    </message>
    <message>
        <source>방법선택</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>QGroupBox { font-weight: bold; }</source>
        <translation>QGroupBox { font-weight: bold; }</translation>
    </message>
    <message>
        <source>빠른 삭제</source>
        <translation>Quick erase</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Full erase</translation>
    </message>
    <message>
        <source>디스크정보</source>
        <translation>Disk information</translation>
    </message>
    <message>
        <source>모  델  명 : </source>
        <translation>Model : </translation>
    </message>
    <message>
        <source>시  리  얼 : </source>
        <translation>Serial : </translation>
    </message>
    <message>
        <source>전체크기 : </source>
        <translation>Total size : </translation>
    </message>
    <message>
        <source>진행 상황</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>진행률 : 0</source>
        <translation>Progress : 0</translation>
    </message>
    <message>
        <source>삭제속도 : 0 MB/s</source>
        <translation>Erase speed : 0 MB/s</translation>
    </message>
    <message>
        <source>진행시간 : 00:00:00
 </source>
        <translation>Elapsed : 00:00:00
 </translation>
    </message>
    <message>
        <source>남은시간 : 00:00:00</source>
        <translation>Remaining : 00:00:00</translation>
    </message>
    <message>
        <source>  좋음  </source>
        <translation>  Good  </translation>
    </message>
    <message>
        <source>  손상  </source>
        <translation>  Damaged  </translation>
    </message>
    <message>
        <source>  배드  </source>
        <translation>  Bad  </translation>
    </message>
    <message>
        <source>홈페이지 바로가기</source>
        <translation>Go to the homepage</translation>
    </message>
    <message>
        <source>디스크 정보 로딩 중입니다.
잠시만 기다려 주세요.</source>
        <translation>Loading the disk information.
Please wait.</translation>
    </message>
    <message>
        <source>시작시간: %1<byte value="xd"/>
종료시간: %2<byte value="xd"/>
소요시간: %3</source>
        <translation>Started: %1<byte value="xd"/>
Ended: %2<byte value="xd"/>
Took: %3</translation>
    </message>
    <message>
        <source>진행률 : </source>
        <translation>Progress : </translation>
    </message>
    <message>
        <source>속도 : </source>
        <translation>Speed : </translation>
    </message>
    <message>
        <source>진행시간 : </source>
        <translation>Elapsed : </translation>
    </message>
    <message>
        <source>남은시간 : </source>
        <translation>Remaining : </translation>
    </message>
    <message>
        <source>     * 빠른 삭제 완료 * </source>
        <translation>     * Quick erase done * </translation>
    </message>
    <message>
        <source>     * 빠른 삭제 실패 * <byte value="xd"/>
<byte value="xd"/>
디스크를 초기화하지 못했습니다.<byte value="xd"/>
원인: </source>
        <translation>     * Quick erase failed * <byte value="xd"/>
<byte value="xd"/>
The disk could not be initialised.<byte value="xd"/>
Cause: </translation>
    </message>
    <message>
        <source>	* 전체 삭제 완료 * <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>	* Full erase done * <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>	* 전체 삭제 중단 * <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>	* Full erase stopped * <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
원인: </source>
        <translation><byte value="xd"/>
Cause: </translation>
    </message>
    <message>
        <source>	* 전체 삭제 실패 * <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>	* Full erase failed * <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>쓰지 못한 블록: %1<byte value="xd"/>
</source>
        <translation>Blocks not written: %1<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>원인: </source>
        <translation>Cause: </translation>
    </message>
    <message>
        <source>검사 중 디스크가 분리되었습니다.<byte value="xd"/>
검사를 중단합니다.</source>
        <translation>The disk was removed during the scan.<byte value="xd"/>
The scan stops.</translation>
    </message>
    <message>
        <source>보고서를 저장할 폴더를 선택해 주세요.</source>
        <translation>Choose the folder to save the report in.</translation>
    </message>
    <message>
        <source>S.M.A.R.T 지원</source>
        <translation>S.M.A.R.T supported</translation>
    </message>
    <message>
        <source>48 비트 주소</source>
        <translation>48-bit addressing</translation>
    </message>
    <message>
        <source>읽기 미리 검색</source>
        <translation>Read look-ahead</translation>
    </message>
    <message>
        <source>쓰기 캐시</source>
        <translation>Write cache</translation>
    </message>
    <message>
        <source>장치 구성 오버레이</source>
        <translation>Device Configuration Overlay</translation>
    </message>
    <message>
        <source>보안 모드</source>
        <translation>Security mode</translation>
    </message>
    <message>
        <source>자동 소음 관리</source>
        <translation>Automatic acoustic management</translation>
    </message>
    <message>
        <source>전원 관리</source>
        <translation>Power management</translation>
    </message>
    <message>
        <source>콤팩트 플래시 카드</source>
        <translation>CompactFlash</translation>
    </message>
    <message>
        <source>고급 전원 관리</source>
        <translation>Advanced power management</translation>
    </message>
    <message>
        <source>호스트 보호 영역</source>
        <translation>Host protected area</translation>
    </message>
    <message>
        <source>전원 대기 모드</source>
        <translation>Power-up in standby</translation>
    </message>
    <message>
        <source>무연산/무동작 명령</source>
        <translation>No-operation command</translation>
    </message>
    <message>
        <source>네이티브 명령 큐잉</source>
        <translation>Native command queuing</translation>
    </message>
    <message>
        <source>관리자 모드로 재시작해 주세요.</source>
        <translation>Please restart as administrator.</translation>
    </message>
    <message>
        <source>Vantor D_PROBE</source>
        <translation>Vantor D_PROBE</translation>
    </message>
    <message>
        <source>디바이스가 존재하지 않습니다.<byte value="xd"/>
 새로 고침 후 사용해 주세요.</source>
        <translation>The device does not exist.<byte value="xd"/>
 Refresh the drive list and try again.</translation>
    </message>
    <message>
        <source>파티션이 삭제됩니다.<byte value="xd"/>
계속 진행하시겠습니까?</source>
        <translation>The partitions will be deleted.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
    <message>
        <source>모든 데이터가 삭제됩니다.<byte value="xd"/>
계속 진행하시겠습니까?</source>
        <translation>All data will be erased.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
    <message>
        <source>전체 삭제하는 경우<byte value="xd"/>
데이터가 복구되지 않습니다.<byte value="xd"/>
정말로 삭제하시겠습니까?</source>
        <translation>After a full erase<byte value="xd"/>
the data cannot be recovered.<byte value="xd"/>
Do you really want to erase?</translation>
    </message>
    <message>
        <source>UDMA Support :     </source>
        <translation>UDMA Support :     </translation>
    </message>
    <message>
        <source>Interface :     </source>
        <translation>Interface :     </translation>
    </message>
    <message>
        <source>ATA / ATPI Level :     </source>
        <translation>ATA / ATPI Level :     </translation>
    </message>
    <message>
        <source>Type:     USB (Universal Serial Bus)</source>
        <translation>Type:     USB (Universal Serial Bus)</translation>
    </message>
    <message>
        <source>펌웨어 버전:     N/A</source>
        <translation>Firmware version:     N/A</translation>
    </message>
    <message>
        <source>시리얼 번호:     N/A</source>
        <translation>Serial number:     N/A</translation>
    </message>
    <message>
        <source>디스크 용량:     </source>
        <translation>Disk capacity:     </translation>
    </message>
    <message>
        <source>Interface:     N/A</source>
        <translation>Interface:     N/A</translation>
    </message>
    <message>
        <source>UDMA Support:     N/A</source>
        <translation>UDMA Support:     N/A</translation>
    </message>
    <message>
        <source>ATA / ATPI Level:     N/A</source>
        <translation>ATA / ATPI Level:     N/A</translation>
    </message>
    <message>
        <source> ( 로컬 디스크 )</source>
        <translation> ( local disk )</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>파티션이 존재하지 않습니다.</source>
        <translation>There are no partitions.</translation>
    </message>
    <message>
        <source>디스크 모델:     </source>
        <translation>Disk model:     </translation>
    </message>
    <message>
        <source>펌웨어 버전:     </source>
        <translation>Firmware version:     </translation>
    </message>
    <message>
        <source>시리얼 번호:     </source>
        <translation>Serial number:     </translation>
    </message>
    <message>
        <source>Type :     USB (Universal Serial Bus)</source>
        <translation>Type :     USB (Universal Serial Bus)</translation>
    </message>
    <message>
        <source>Type :     SSD (Solid State Drive)</source>
        <translation>Type :     SSD (Solid State Drive)</translation>
    </message>
    <message>
        <source>Type :     HDD (Hard Disk Drive)</source>
        <translation>Type :     HDD (Hard Disk Drive)</translation>
    </message>
    <message>
        <source>USB 디바이스는 SMART 기능을 지원하지 않습니다.</source>
        <translation>USB devices do not support SMART.</translation>
    </message>
    <message>
        <source>Type:     SSD (Solid State Drive)</source>
        <translation>Type:     SSD (Solid State Drive)</translation>
    </message>
    <message>
        <source>Type:     HDD (Hard Disk Drive)</source>
        <translation>Type:     HDD (Hard Disk Drive)</translation>
    </message>
    <message>
        <source>온        도:  N/A </source>
        <translation>Temperature:  N/A </translation>
    </message>
    <message>
        <source>사용시간:  N/A</source>
        <translation>Power-on time:  N/A</translation>
    </message>
    <message>
        <source>모  델  명</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>시  리  얼</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>전체크기</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>디스크 모델: N/A</source>
        <translation>Disk model: N/A</translation>
    </message>
    <message>
        <source>펌웨어 버전: N/A</source>
        <translation>Firmware version: N/A</translation>
    </message>
    <message>
        <source>시리얼 번호: N/A</source>
        <translation>Serial number: N/A</translation>
    </message>
    <message>
        <source>디스크 용량: N/A</source>
        <translation>Disk capacity: N/A</translation>
    </message>
    <message>
        <source>Type: N/A</source>
        <translation>Type: N/A</translation>
    </message>
    <message>
        <source>Interface: N/A</source>
        <translation>Interface: N/A</translation>
    </message>
    <message>
        <source>UDMA Support: N/A</source>
        <translation>UDMA Support: N/A</translation>
    </message>
    <message>
        <source>ATA / ATPI Level: N/A</source>
        <translation>ATA / ATPI Level: N/A</translation>
    </message>
    <message>
        <source>정확한 LBA를 입력하세요.</source>
        <translation>Enter a valid LBA.</translation>
    </message>
    <message>
        <source>검사 블록 크기보다 작습니다.<byte value="xd"/>
정확한 LBA를 입력해 주세요.</source>
        <translation>The range is smaller than the scan block.<byte value="xd"/>
Please enter a valid LBA.</translation>
    </message>
    <message>
        <source>블록 크기를 선택해 주세요.</source>
        <translation>Please choose a block size.</translation>
    </message>
    <message>
        <source>모  델  명:  </source>
        <translation>Model:  </translation>
    </message>
    <message>
        <source>시  리  얼:  N/A</source>
        <translation>Serial:  N/A</translation>
    </message>
    <message>
        <source>시  리  얼:  </source>
        <translation>Serial:  </translation>
    </message>
    <message>
        <source>전체크기:  </source>
        <translation>Total size:  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>온        도:  %1 °C</source>
        <translation>Temperature:  %1 °C</translation>
    </message>
    <message>
        <source>사용시간:  %1시간</source>
        <translation>Power-on time:  %1 hours</translation>
    </message>
    <message>
        <source>Vendor-specific 부분으로 제조사마다 다릅니다.</source>
        <translation>Vendor-specific: its meaning differs between makers.</translation>
    </message>
    <message>
        <source>데이터 삭제가 진행 중입니다.<byte value="xd"/>
삭제를 중단하고 종료하시겠습니까?</source>
        <translation>An erase is running.<byte value="xd"/>
Stop the erase and quit?</translation>
    </message>
    <message>
        <source>모델: %1<byte value="xd"/>
시리얼: %2<byte value="xd"/>
크기: %3 (%4 섹터)<byte value="xd"/>
<byte value="xd"/>
%5</source>
        <translation>Model: %1<byte value="xd"/>
Serial: %2<byte value="xd"/>
Size: %3 (%4 sectors)<byte value="xd"/>
<byte value="xd"/>
%5</translation>
    </message>
    <message>
        <source>삭제 후 검증</source>
        <translation>Verify after erasing</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
읽기 검증: 중단 (%1 섹터 확인)</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Read-back: stopped (%1 sectors checked)</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
읽기 검증: 이상 없음 (%1 섹터 모두 0)</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Read-back: clean (all %1 sectors zero)</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
읽기 검증: 0 아닌 섹터 %1, 읽을 수 없는 섹터 %2</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Read-back: %1 sectors not zero, %2 sectors unreadable</translation>
    </message>
    <message>
        <source>검증 진행률 : </source>
        <translation>Verified : </translation>
    </message>
    <message>
        <source>보고서를 저장하지 못했습니다.
%1</source>
        <translation>The report was not saved.
%1</translation>
    </message>
    <message>
        <source>이 디스크의 섹터 크기는 %1 바이트입니다.<byte value="xd"/>
블록 크기는 %2 Sector 이상, 시작 LBA는 %2의 배수,<byte value="xd"/>
끝 LBA는 %2의 배수 - 1 이어야 합니다.</source>
        <translation>This drive has %1-byte sectors.<byte value="xd"/>
The block size must be at least %2 sectors, the start LBA a multiple of %2,<byte value="xd"/>
and the end LBA a multiple of %2, minus 1.</translation>
    </message>
</context>
<context>
    <name>dprobe</name>
    <message>
        <source>%1은(는) 일반 파일이 아니라서 그대로 둡니다</source>
        <translation>%1 exists and is not a regular file; it is left alone</translation>
    </message>
    <message>
        <source>%1에 임시 파일을 만들 수 없습니다</source>
        <translation>cannot create a temporary file in %1</translation>
    </message>
    <message>
        <source>%1의 권한을 바꿀 수 없습니다</source>
        <translation>cannot set the mode of %1</translation>
    </message>
    <message>
        <source>%1을(를) 쓸 수 없습니다</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>%1을(를) 디스크에 기록할 수 없습니다</source>
        <translation>cannot flush %1</translation>
    </message>
    <message>
        <source>%1을(를) 닫을 수 없습니다</source>
        <translation>cannot close %1</translation>
    </message>
    <message>
        <source>%1을(를) 바꿀 수 없습니다</source>
        <translation>cannot replace %1</translation>
    </message>
    <message>
        <source>관리자 모드로 재시작해 주세요.</source>
        <translation>Please restart as administrator.</translation>
    </message>
    <message>
        <source> (root 권한이 없으면 디스크가 열리지 않습니다)</source>
        <translation> (run as root: no drive opens without it)</translation>
    </message>
    <message>
        <source>시스템이 root에게도 디스크 접근을 거부합니다</source>
        <translation>the system refuses access to the drives even to root</translation>
    </message>
    <message>
        <source>%1을(를) 열 수 없습니다: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1번 디스크가 없습니다 (&apos;dprobe list&apos; 참고)</source>
        <translation>no drive number %1 (see &apos;dprobe list&apos;)</translation>
    </message>
    <message>
        <source>%1을(를) 읽을 수 없습니다: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1은(는) 512바이트 블록이 아니라 %2바이트입니다</source>
        <translation>%1 holds %2 bytes, not a 512-byte block</translation>
    </message>
    <message>
        <source>디스크를 찾지 못했습니다.</source>
        <translation>No drive found.</translation>
    </message>
    <message>
        <source>%1에서 SMART를 읽을 수 없습니다: %2</source>
        <translation>SMART not available on %1: %2</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다. 빈 폴더를 고르세요</source>
        <translation>%1 already exists; choose an empty folder</translation>
    </message>
    <message>
        <source>폴더 %1을(를) 만들 수 없습니다</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>디스크가 IDENTIFY DEVICE에 응답하지 않았습니다</source>
        <translation>the drive answered no IDENTIFY DEVICE</translation>
    </message>
    <message>
        <source>SMART를 읽을 수 없습니다: %1</source>
        <translation>SMART not available: %1</translation>
    </message>
    <message>
        <source>%1에 저장했습니다</source>
        <translation>Saved in %1</translation>
    </message>
    <message>
        <source>삭제를 거부했습니다: %1</source>
        <translation>erase refused: %1</translation>
    </message>
    <message>
        <source>삭제가 중단되었거나 실행되지 않았습니다: %1은(는) 일부만 삭제되었습니다.</source>
        <translation>Erase stopped or not run: %1 is only partly erased.</translation>
    </message>
    <message>
        <source>삭제 실패: 블록 %1개를 쓰지 못했습니다.</source>
        <translation>Erase FAILED: %1 block(s) could not be written.</translation>
    </message>
    <message>
        <source>블록 %1개 씀, %2개 실패, %3</source>
        <translation>%1 blocks written, %2 failed, in %3</translation>
    </message>
    <message>
        <source>S.M.A.R.T</source>
        <translation>S.M.A.R.T</translation>
    </message>
    <message>
        <source>48비트 주소</source>
        <translation>48 Bit Address</translation>
    </message>
    <message>
        <source>미리 읽기</source>
        <translation>Read Look Ahead</translation>
    </message>
    <message>
        <source>쓰기 캐시</source>
        <translation>Write cache</translation>
    </message>
    <message>
        <source>장치 구성 오버레이</source>
        <translation>Device Configuration Overlay</translation>
    </message>
    <message>
        <source>보안 모드</source>
        <translation>Security mode</translation>
    </message>
    <message>
        <source>자동 소음 관리</source>
        <translation>Automatic acoustic management</translation>
    </message>
    <message>
        <source>전원 관리</source>
        <translation>Power management</translation>
    </message>
    <message>
        <source>CFA</source>
        <translation>CFA</translation>
    </message>
    <message>
        <source>고급 전원 관리</source>
        <translation>Advanced power management</translation>
    </message>
    <message>
        <source>호스트 보호 영역</source>
        <translation>Host protected area</translation>
    </message>
    <message>
        <source>대기 상태로 전원 켜기</source>
        <translation>Power Up In Standby</translation>
    </message>
    <message>
        <source>NOP 명령</source>
        <translation>No Operation</translation>
    </message>
    <message>
        <source>네이티브 명령 큐잉 (NCQ)</source>
        <translation>Native Command Queuing</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
    <message>
        <source>D-PROBE 명령줄 디스크 진단.</source>
        <translation>D-PROBE disk diagnosis on the command line.</translation>
    </message>
    <message>
        <source>기계가 읽는 출력 (JSON).</source>
        <translation>Machine-readable output (JSON).</translation>
    </message>
    <message>
        <source>모의 디스크 세 개로 작업합니다 (root 필요 없음).</source>
        <translation>Work on three simulated drives (no root needed).</translation>
    </message>
    <message>
        <source>루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음).</source>
        <translation>List loop devices too (also DPROBE_INCLUDE_LOOP=1).</translation>
    </message>
    <message>
        <source>저장된 IDENTIFY DEVICE 블록.</source>
        <translation>Captured IDENTIFY DEVICE block.</translation>
    </message>
    <message>
        <source>저장된 SMART READ DATA 블록.</source>
        <translation>Captured SMART READ DATA block.</translation>
    </message>
    <message>
        <source>저장된 SMART READ THRESHOLDS 블록.</source>
        <translation>Captured SMART READ THRESHOLDS block.</translation>
    </message>
    <message>
        <source>검사할 첫 섹터.</source>
        <translation>First sector to scan.</translation>
    </message>
    <message>
        <source>검사할 마지막 섹터의 다음 섹터.</source>
        <translation>Sector after the last one to scan.</translation>
    </message>
    <message>
        <source>한 번에 읽는 섹터 수 (1, 2, 4 ... 256).</source>
        <translation>Sectors per read (1, 2, 4 ... 256).</translation>
    </message>
    <message>
        <source>삭제: 빈 파티션 테이블만.</source>
        <translation>Erase: an empty partition table only.</translation>
    </message>
    <message>
        <source>삭제: 빈 파티션 테이블, 그다음 전체를 0으로.</source>
        <translation>Erase: an empty partition table, then zeros everywhere.</translation>
    </message>
    <message>
        <source>삭제: 전체 삭제 후 디스크를 다시 읽어 확인합니다.</source>
        <translation>Erase: read the drive back after a full erase.</translation>
    </message>
    <message>
        <source>metrics: 출력하는 대신 이 파일을 한 번에 바꿔 씁니다.</source>
        <translation>Metrics: replace this file atomically instead of printing.</translation>
    </message>
    <message>
        <source>언어: ko (한국어) 또는 en (영어); 기본은 로케일.</source>
        <translation>Language: ko (Korean) or en (English); the locale by default.</translation>
    </message>
    <message>
        <source>모의 디스크용 폴더를 만들 수 없습니다: %1</source>
        <translation>cannot create a folder for the demo drives: %1</translation>
    </message>
    <message>
        <source>--block-sectors는 1, 2, 4, 8, 16, 32, 64, 128 또는 256입니다</source>
        <translation>--block-sectors is 1, 2, 4, 8, 16, 32, 64, 128 or 256</translation>
    </message>
    <message>
        <source>erase에는 --quick 또는 --full 중 하나가 필요합니다</source>
        <translation>erase needs either --quick or --full</translation>
    </message>
    <message>
        <source>--verify는 전체 삭제를 다시 읽습니다. 빠른 삭제는 확인할 0을 쓰지 않습니다</source>
        <translation>--verify reads back a full erase; a quick erase writes no zeros to check</translation>
    </message>
    <message>
        <source>decode에는 --identify FILE이 필요합니다</source>
        <translation>decode needs --identify FILE</translation>
    </message>
    <message>
        <source>--thresholds는 --smart와 함께 씁니다</source>
        <translation>--thresholds goes with --smart</translation>
    </message>
    <message>
        <source>--output에는 파일 이름이 필요합니다</source>
        <translation>--output needs a file name</translation>
    </message>
    <message>
        <source>명령이 없습니다</source>
        <translation>no verb given</translation>
    </message>
    <message>
        <source>잘못된 명령 또는 인수: %1</source>
        <translation>wrong verb or arguments: %1</translation>
    </message>
    <message>
        <source>%1%  섹터 %2  %3 MB/s  %4 / 남은 시간 %5  %6</source>
        <translation>%1%  sector %2  %3 MB/s  %4 / %5 left  %6</translation>
    </message>
    <message>
        <source>보고서를 쓰지 못했습니다: %1</source>
        <translation>the report was not written: %1</translation>
    </message>
    <message>
        <source>검사 완료: 섹터 %1 ~ %2, %3섹터 블록 %4개, %5</source>
        <translation>Scan completed: sectors %1 to %2, %4 blocks of %3 sectors in %5</translation>
    </message>
    <message>
        <source>검사 중단: 섹터 %1 ~ %2, %3섹터 블록 %4개, %5</source>
        <translation>Scan stopped: sectors %1 to %2, %4 blocks of %3 sectors in %5</translation>
    </message>
    <message>
        <source> (각 블록의 첫 섹터):</source>
        <translation> (first sector of each block):</translation>
    </message>
    <message>
        <source>500 ms 이상 걸린 블록</source>
        <translation>Blocks of 500 ms and more</translation>
    </message>
    <message>
        <source>보고서: %1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>범위는 시작 &lt; 끝 &lt;= %1이어야 합니다 (디스크의 섹터 수; 끝 섹터는 읽지 않습니다)</source>
        <translation>the range must satisfy start &lt; end &lt;= %1 (the drive&apos;s sector count; the end sector is not read)</translation>
    </message>
    <message>
        <source>%1에 보고서를 쓸 수 없습니다: %2</source>
        <translation>the report cannot be written into %1: %2</translation>
    </message>
    <message>
        <source>폴더가 없습니다</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>USB (범용 직렬 버스)</source>
        <translation>USB (Universal Serial Bus)</translation>
    </message>
    <message>
        <source>SSD (솔리드 스테이트 드라이브)</source>
        <translation>SSD (Solid State Drive)</translation>
    </message>
    <message>
        <source>HDD (하드 디스크 드라이브)</source>
        <translation>HDD (Hard Disk Drive)</translation>
    </message>
    <message>
        <source>%1 (%2 섹터)</source>
        <translation>%1 (%2 sectors)</translation>
    </message>
    <message>
        <source>인터페이스:     </source>
        <translation>Interface:     </translation>
    </message>
    <message>
        <source>UDMA 지원:     </source>
        <translation>UDMA Support:     </translation>
    </message>
    <message>
        <source>ATA / ATAPI 규격:     </source>
        <translation>ATA / ATAPI Level:     </translation>
    </message>
    <message>
        <source>디스크 모델:     </source>
        <translation>Disk model:     </translation>
    </message>
    <message>
        <source>펌웨어 버전:     </source>
        <translation>Firmware version:     </translation>
    </message>
    <message>
        <source>시리얼 번호:     </source>
        <translation>Serial number:     </translation>
    </message>
    <message>
        <source>디스크 용량:     </source>
        <translation>Disk capacity:     </translation>
    </message>
    <message>
        <source>종류:     </source>
        <translation>Type:     </translation>
    </message>
    <message>
        <source>%1  %2  %3  %4  시리얼 %5  %6  %7
</source>
        <translation>%1  %2  %3  %4  serial %5  %6  %7
</translation>
    </message>
    <message>
        <source>(버스 모름)</source>
        <translation>(bus unknown)</translation>
    </message>
    <message>
        <source>     %1  시작 %2  %3 섹터 (%4)
</source>
        <translation>     %1  start %2  %3 sectors (%4)
</translation>
    </message>
    <message>
        <source>버스:     </source>
        <translation>Bus:     </translation>
    </message>
    <message>
        <source>지오메트리:     실린더 %1개, 헤드 %2개, 트랙당 %3섹터, 섹터당 %4바이트
</source>
        <translation>Geometry:     %1 cylinders, %2 heads, %3 sectors/track, %4 bytes/sector
</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>최악</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> (과거에 실패)</source>
        <translation> (failed in the past)</translation>
    </message>
    <message>
        <source>온도:  </source>
        <translation>Temperature:  </translation>
    </message>
    <message>
        <source>사용시간:  </source>
        <translation>Power-on time:  </translation>
    </message>
    <message>
        <source>%1시간</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>빠른 삭제 완료: %1에는 빈 파티션 테이블이 있습니다. 처음과 마지막 MiB 사이의 데이터는 그대로 남아 있습니다.</source>
        <translation>Quick erase completed: %1 holds an empty partition table; the data between its first and last MiB is still there.</translation>
    </message>
    <message>
        <source>전체 삭제 완료: %1의 모든 섹터를 0으로 썼습니다 (파티션 테이블도 남지 않습니다).</source>
        <translation>Full erase completed: every sector of %1 was written with zeros (no partition table is left).</translation>
    </message>
    <message>
        <source>빠른 삭제 실패: %1을(를) 초기화하지 못했습니다.</source>
        <translation>Quick erase FAILED: %1 could not be re-initialised.</translation>
    </message>
    <message>
        <source>삭제: &apos;dprobe info DRIVE&apos;가 보여 주는 삭제 확인 문구.</source>
        <translation>Erase: the text &apos;dprobe info DRIVE&apos; shows as the erase confirmation.</translation>
    </message>
    <message>
        <source>erase에는 &apos;dprobe info DRIVE&apos;가 보여 주는 삭제 확인 문구와 함께 --confirm이 필요합니다</source>
        <translation>erase needs --confirm with the erase confirmation &apos;dprobe info DRIVE&apos; shows</translation>
    </message>
    <message>
        <source>삭제 확인 문구:     </source>
        <translation>Erase confirmation:     </translation>
    </message>
    <message>
        <source>%1%2%  섹터 %3  %4 MB/s  %5 / 남은 시간 %6</source>
        <translation>%1%2%  sector %3  %4 MB/s  %5 / %6 left</translation>
    </message>
    <message>
        <source>검증 중 </source>
        <translation>verifying </translation>
    </message>
    <message>
        <source>삭제 보고서를 쓰지 못했습니다: %1</source>
        <translation>the erase report was not written: %1</translation>
    </message>
    <message>
        <source>0을 모두 썼으나 읽기 검증이 중단되었습니다: %1은(는) 검증되지 않았습니다.</source>
        <translation>Zeros written, read-back stopped: %1 is not verified.</translation>
    </message>
    <message>
        <source>삭제 실패: 읽기 검증에서 0이 아니거나 읽을 수 없는 섹터가 나왔습니다.</source>
        <translation>Erase FAILED: the read-back found sectors that are not zero or cannot be read.</translation>
    </message>
    <message>
        <source>삭제 실패: %1</source>
        <translation>Erase FAILED: %1</translation>
    </message>
    <message>
        <source>섹터 %1개 확인: 0이 아닌 섹터 %2개 (블록 %3개), 읽을 수 없는 섹터 %4개 (블록 %5개).</source>
        <translation>Verified %1 sectors: %2 not zero (in %3 blocks), %4 unreadable (in %5 blocks).</translation>
    </message>
    <message>
        <source>섹터 %1개 확인 후 검증 중단: 0이 아닌 섹터 %2개 (블록 %3개), 읽을 수 없는 섹터 %4개 (블록 %5개).</source>
        <translation>Verify stopped after %1 sectors: %2 not zero (in %3 blocks), %4 unreadable (in %5 blocks).</translation>
    </message>
    <message>
        <source>검사 또는 삭제 보고서를 이 폴더에 씁니다.</source>
        <translation>Write the scan or erase report into this folder.</translation>
    </message>
    <message>
        <source>%1: %2 (&apos;dprobe %1 --help&apos; 참고)</source>
        <translation>%1: %2 (see &apos;dprobe %1 --help&apos;)</translation>
    </message>
    <message>
        <source>출력을 쓸 수 없습니다</source>
        <translation>the output could not be written</translation>
    </message>
    <message>
        <source>아무것도 저장하지 못했습니다.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>두 번째 신호로 즉시 멈췄습니다: 디스크가 마지막 읽기나 쓰기를 끝내지 못해 요약과 보고서를 쓰지 않았습니다</source>
        <translation>stopped at once by a second signal: the drive did not finish its last read or write, so no summary or report was written</translation>
    </message>
    <message>
        <source>모든 디스크: 번호, 경로, 종류, 모델, 시리얼, 크기, 버스, 파티션</source>
        <translation>every drive: number, path, kind, model, serial, size, bus, partitions</translation>
    </message>
    <message>
        <source>디스크 정보, 지오메트리, 버스, IDENTIFY 지원 기능</source>
        <translation>identity, geometry, bus and the IDENTIFY features</translation>
    </message>
    <message>
        <source>SMART 속성, 온도, 사용시간</source>
        <translation>SMART attributes, temperature and power-on time</translation>
    </message>
    <message>
        <source>저장된 512바이트 블록을 해석합니다 (디스크 필요 없음):
--identify FILE [--smart FILE [--thresholds FILE]]</source>
        <translation>decode captured 512-byte blocks, no drive needed:
--identify FILE [--smart FILE [--thresholds FILE]]</translation>
    </message>
    <message>
        <source>identify.bin, smart_data.bin, smart_thresholds.bin을 DIR에 저장</source>
        <translation>save identify.bin, smart_data.bin, smart_thresholds.bin in DIR</translation>
    </message>
    <message>
        <source>quick: 빈 파티션 테이블; full: 그다음 전체를 0으로 씁니다;
Ctrl-C로 멈춥니다. TEXT는 &apos;dprobe info DRIVE&apos;가 보여 주는 삭제 확인 문구;
--report DIR은 삭제 보고서와 JSON 증명서를 씁니다</source>
        <translation>quick: an empty partition table; full: then zeros everywhere;
Ctrl-C stops. TEXT is the erase confirmation &apos;dprobe info DRIVE&apos; shows;
--report DIR writes the erase report and a JSON certificate</translation>
    </message>
    <message>
        <source>모든 디스크의 상태를 Prometheus 텍스트 형식으로 (JSON 아님);
--output FILE은 한 번에 바꿔 씁니다 (node exporter의 textfile 폴더용)</source>
        <translation>every drive&apos;s health in the Prometheus text format (not JSON);
--output FILE is replaced atomically (for the node exporter&apos;s textfile folder)</translation>
    </message>
    <message>
        <source>사용법:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>명령:</source>
        <translation>Verbs:</translation>
    </message>
    <message>
        <source>옵션:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>--%1은 섹터 번호입니다 (&apos;%2&apos;는 아닙니다)</source>
        <translation>--%1 is a sector number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>도움말을 보여 줍니다 (명령 뒤에서는 그 명령의 도움말).</source>
        <translation>Show the help, or a verb&apos;s help after the verb.</translation>
    </message>
    <message>
        <source>버전을 보여 줍니다.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>%1 (&apos;dprobe --help&apos; 참고)</source>
        <translation>%1 (see &apos;dprobe --help&apos;)</translation>
    </message>
    <message>
        <source>%1 옵션은 받지 않습니다</source>
        <translation>takes no %1 option</translation>
    </message>
    <message>
        <source>%1이(가) 빠졌습니다</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>필요 없는 인수: &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>[!] IDENTIFY 체크섬 오류: 블록이 손상되었을 수 있습니다. 아래 값은 읽은 그대로입니다.</source>
        <translation>[!] IDENTIFY checksum WRONG: the block may be damaged; the values below are shown as read.</translation>
    </message>
    <message>
        <source>섹터 S..E-1의 블록마다 읽는 시간을 잽니다 (기본: 디스크 전체);
BAD 블록은 섹터 단위로 다시 읽습니다; Ctrl-C로 멈춥니다</source>
        <translation>time every block of sectors S..E-1 (default: the whole drive);
the BAD blocks are read again sector by sector; Ctrl-C stops</translation>
    </message>
    <message>
        <source>DRIVE는 &apos;list&apos;의 번호, 장치 경로 (/dev/sda) 또는 이미지 파일입니다.
&apos;dprobe VERB --help&apos;는 명령의 옵션을 보여 줍니다.
종료 코드: 0 완료 (scan: BAD 블록 없음), 1 실패 (scan: 디스크 분리나 무응답, 거부된 읽기 요청),
2 사용법 오류 (scan: 디스크의 논리 섹터에 맞지 않는 범위나 블록 크기도),
3 디스크가 없거나 열 수 없음, 4 SMART 없음, 5 검사에서 BAD 블록 발견,
6 삭제 거부, 130 검사나 삭제를 멈춤 (Ctrl-C, SIGTERM, SIGHUP).
</source>
        <translation>DRIVE is a number from &apos;list&apos;, a device path (/dev/sda) or an image file.
&apos;dprobe VERB --help&apos; shows a verb&apos;s options.
Exit codes: 0 done (scan: no BAD block), 1 failed (scan: the drive went away or stopped
answering, a read refused as malformed), 2 usage (scan: also a range or block size that
does not fit the drive&apos;s logical sectors),
3 no such drive or it cannot be opened, 4 no SMART, 5 the scan found BAD blocks,
6 the erase was refused, 130 the scan or erase was stopped (Ctrl-C, SIGTERM, SIGHUP).
</translation>
    </message>
    <message>
        <source>--timeout은 1에서 600까지의 정수(초)입니다</source>
        <translation>--timeout is a whole number of seconds from 1 to 600</translation>
    </message>
    <message>
        <source>--export에는 파일 이름이 필요합니다</source>
        <translation>--export needs a file name</translation>
    </message>
    <message>
        <source>SCSI 명령을 받는 디스크에서 한 번의 읽기에 허용하는 초 (1 ~ 600).</source>
        <translation>Seconds one read may take where the drive takes SCSI commands (1 to 600).</translation>
    </message>
    <message>
        <source>BAD 블록과 느린 블록을 이 새 CSV 파일에 씁니다.</source>
        <translation>Write the BAD and slow blocks into this new CSV file.</translation>
    </message>
    <message>
        <source>BAD 블록을 섹터 단위로 다시 읽는 중: %1 / %2</source>
        <translation>reading the BAD blocks again sector by sector: %1 of %2</translation>
    </message>
    <message>
        <source>BAD 블록 (첫 섹터, 원인):</source>
        <translation>BAD blocks (first sector, cause):</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터:</source>
        <translation>Unreadable sectors:</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터 (일부 블록은 다시 읽지 못했습니다):</source>
        <translation>Unreadable sectors (not all blocks read again):</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>none found</translation>
    </message>
    <message>
        <source>내보내기 파일을 쓰지 못했습니다: %1: %2</source>
        <translation>the export was not written: %1: %2</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다. 내보내기는 새 파일만 만듭니다</source>
        <translation>%1 exists already; the export makes a new file</translation>
    </message>
    <message>
        <source>검사 중 디스크가 분리되었거나 응답하지 않습니다. 섹터 %1에서 검사를 멈췄습니다</source>
        <translation>the drive went away or stopped answering during the scan; the scan stopped at sector %1</translation>
    </message>
    <message>
        <source>섹터 %1에서 검사를 멈췄습니다: 시스템이 읽기 요청을 잘못된 요청으로 거부했습니다 (%2)</source>
        <translation>the scan stopped at sector %1: the system refused the read as malformed (%2)</translation>
    </message>
</context>
<context>
    <name>dprobe-gui</name>
    <message>
        <source>D-PROBE 디스크 진단 창</source>
        <translation>D-PROBE disk diagnosis window</translation>
    </message>
    <message>
        <source>모의 디스크 세 개로 실행합니다 (root 필요 없음, 실제 디스크는 건드리지 않음).</source>
        <translation>Run on three simulated drives (no root needed, nothing real touched).</translation>
    </message>
    <message>
        <source>루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음).</source>
        <translation>List loop devices too (also DPROBE_INCLUDE_LOOP=1).</translation>
    </message>
    <message>
        <source>언어: ko (한국어) 또는 en (영어); 기본은 로케일.</source>
        <translation>Language: ko (Korean) or en (English); the locale by default.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 스타일을 찾을 수 없습니다.</source>
        <translation>Style &apos;%1&apos; not found.</translation>
    </message>
    <message>
        <source>모의 디스크용 폴더를 만들 수 없습니다: %1</source>
        <translation>cannot create a folder for the demo drives: %1</translation>
    </message>
</context>
</TS>
